#include "document/TrustRecord.h"

#include "foundation/SFile.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/SafeSave.h"

#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr std::size_t kDigestLength = 64;
// Far more documents than anyone opens; a longer file is not a record of ours.
constexpr SInt64 kLongestRecord = 16 << 20;
constexpr long kChunk = 1 << 16;

// SHA-256, in lower-case hexadecimal as the record holds it. The library's own routine uses
// the processor's hashing instructions: a large document is fingerprinted in a fraction of
// the time it takes to read.
class Checksum {
public:
    Checksum() : mContext(EVP_MD_CTX_new()) {
        if (mContext && EVP_DigestInit_ex(mContext, EVP_sha256(), nullptr) != 1) {
            EVP_MD_CTX_free(mContext);
            mContext = nullptr;
        }
    }
    ~Checksum() { EVP_MD_CTX_free(mContext); }
    Checksum(const Checksum&) = delete;
    Checksum& operator=(const Checksum&) = delete;

    void Feed(const char* bytes, std::size_t count) {
        if (mContext && EVP_DigestUpdate(mContext, bytes, count) != 1) {
            EVP_MD_CTX_free(mContext);
            mContext = nullptr;
        }
    }
    // Empty when the digest could not be made.
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!mContext || EVP_DigestFinal_ex(mContext, digest, &length) != 1)
            return {};
        static const char kDigits[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(2 * length);
        for (unsigned int i = 0; i < length; ++i) {
            hex += kDigits[digest[i] >> 4];
            hex += kDigits[digest[i] & 15];
        }
        return hex;
    }

private:
    EVP_MD_CTX* mContext;
};

bool IsDigest(const std::string& text, std::size_t from) {
    if (text.size() < from + kDigestLength)
        return false;
    for (std::size_t i = from; i < from + kDigestLength; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The digest of the file's bytes, read in pieces; empty when it cannot be read to its end.
std::string DigestOfContents(const SFile& given) {
    SFile file(given);
    if (file.Open(fsRdPerm) != noErr)
        return {};
    Checksum checksum;
    std::string buffer(std::size_t(kChunk), '\0');
    OSErr err = noErr;
    while (err == noErr) {
        long count = kChunk;
        err = file.ReadBuffer(count, buffer.data());
        if (count > 0)
            checksum.Feed(buffer.data(), std::size_t(count));
        if (count == 0 && err == noErr)
            err = eofErr;
    }
    file.Close();
    return err == eofErr ? checksum.Hex() : std::string();
}

// The record's path, and whether it could be read as it stands: a record that exists but
// cannot be read is never written over.
bool ReadRecord(std::string& path, std::vector<TrustRecord::Fingerprint>& entries) {
    const SFile file = TrustRecord::File();
    if (!file.IsValid())
        return false;
    path = file.GetSpecifier().Path();
    std::string text;
    const OSErr err = toolbox::FileManager::ReadWholeFile(path, text, kLongestRecord);
    if (err == fnfErr)
        return true;
    if (err != noErr)
        return false;
    entries = TrustRecord::Parse(text);
    return true;
}

} // namespace

const std::string TrustRecord::kFileName = "Trusted Documents";

SFile TrustRecord::File() { return SFile::UserSupportFile(kFileName); }

std::string TrustRecord::Digest(const std::string& bytes) {
    Checksum checksum;
    checksum.Feed(bytes.data(), bytes.size());
    return checksum.Hex();
}

TrustRecord::Fingerprint TrustRecord::FingerprintOf(const SFile& file) {
    if (!file.IsValid())
        return {};
    std::error_code error;
    // Links and "." or ".." steps resolved: one file has one canonical path however named.
    const std::filesystem::path canonical =
        std::filesystem::canonical(file.GetSpecifier().Path(), error);
    if (error)
        return {};
    Fingerprint print{Digest(canonical.string()), DigestOfContents(file)};
    return print.IsValid() ? print : Fingerprint{};
}

std::vector<TrustRecord::Fingerprint> TrustRecord::Parse(const std::string& text) {
    std::vector<Fingerprint> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end - start == 2 * kDigestLength + 1 && IsDigest(text, start) &&
            text[start + kDigestLength] == ' ' && IsDigest(text, start + kDigestLength + 1)) {
            entries.push_back({text.substr(start, kDigestLength),
                               text.substr(start + kDigestLength + 1, kDigestLength)});
        }
        start = end + 1;
    }
    return entries;
}

std::string TrustRecord::Write(const std::vector<Fingerprint>& entries) {
    std::string text;
    text.reserve(entries.size() * (2 * kDigestLength + 2));
    for (const Fingerprint& entry : entries) {
        if (entry.IsValid())
            text += entry.path + ' ' + entry.bytes + '\n';
    }
    return text;
}

bool TrustRecord::Holds(const Fingerprint& print) {
    if (!print.IsValid())
        return false;
    std::string path;
    std::vector<Fingerprint> entries;
    if (!ReadRecord(path, entries))
        return false;
    return std::find(entries.begin(), entries.end(), print) != entries.end();
}

OSErr TrustRecord::Remember(const Fingerprint& print) {
    if (!print.IsValid())
        return paramErr;
    std::string path;
    std::vector<Fingerprint> entries;
    if (!ReadRecord(path, entries))
        return path.empty() ? fnfErr : ioErr;
    std::erase_if(entries, [&](const Fingerprint& entry) { return entry.path == print.path; });
    entries.push_back(print);
    return toolbox::SafeSave::SavePrivate(path, Write(entries));
}
