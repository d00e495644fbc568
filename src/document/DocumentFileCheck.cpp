#include "document/DocumentFileCheck.h"

#include "foundation/SFile.h"
#include "foundation/XMLReader.h"
#include "toolbox/sys/FileManager.h"

#include <cstddef>

using toolbox::FileManager;

namespace {

// As much of the file as tells text from other bytes.
constexpr long kSample = 4096;

// The file's first bytes; an error code when it cannot be read.
OSErr ReadStart(const std::string& path, std::string& bytes) {
    int fd = -1;
    if (const OSErr err = FileManager::OpenFork(path, fsRdPerm, fd))
        return err;
    bytes.assign(std::size_t(kSample), '\0');
    long count = kSample;
    const OSErr err = FileManager::ReadFork(fd, bytes.data(), count);
    FileManager::CloseFork(fd);
    if (err != noErr && err != eofErr)
        return err;
    bytes.resize(std::size_t(count));
    return noErr;
}

// Text has no nul bytes and few other controls; a byte-order mark of two bytes starts text
// whose every other byte may be nul.
bool LooksLikeText(const std::string& bytes) {
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                              (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        return true;
    std::size_t controls = 0;
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == 0)
            return false;
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
            byte != '\v' && byte != 0x1B)
            ++controls;
    }
    return controls * 100 <= bytes.size();
}

// Whether the text starts as XML does: a declaration or an element, after blanks and a
// byte-order mark.
bool StartsAsXML(const std::string& bytes) {
    std::size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' ||
                                 bytes[at] == '\n'))
        ++at;
    return at + 1 < bytes.size() && bytes[at] == '<' &&
           (bytes[at + 1] == '?' || bytes[at + 1] == '!' ||
            (bytes[at + 1] >= 'A' && bytes[at + 1] <= 'Z') ||
            (bytes[at + 1] >= 'a' && bytes[at + 1] <= 'z'));
}

std::string ReasonFor(OSErr err) {
    switch (err) {
    case fnfErr:
    case dirNFErr:
        return "it does not exist";
    case permErr:
    case afpAccessDenied:
        return "you are not allowed to read it";
    case notAFileErr:
        return "it is a folder";
    default:
        return "it could not be read (error " + std::to_string(err) + ")";
    }
}

} // namespace

std::string DocumentFileCheck::Unopenable(const SFile& file) {
    const std::string path = file.UnixPath();
    if (path.empty())
        return "it does not exist";
    if (FileManager::IsFolder(path))
        return "it is a folder";
    std::string start;
    if (const OSErr err = ReadStart(path, start))
        return ReasonFor(err);
    if (start.empty())
        return "it is empty";
    return {};
}

std::string DocumentFileCheck::NeitherDocumentNorText(SFile& file) {
    std::string start;
    if (ReadStart(file.UnixPath(), start) != noErr)
        return {}; // told by Unopenable
    if (!LooksLikeText(start))
        return "it is neither a document nor text";
    // A page or a text file named so is imported as text, whatever it starts with.
    if (!StartsAsXML(start) || file.IsTextFile())
        return {};
    const std::string root = XMLReader().ProbeXML(file);
    if (root.empty() || root == "quillfern" || root == "larch")
        return {};
    return "it is XML of another kind (its root element is \"" + root +
           "\"), not a document";
}

std::string DocumentFileCheck::Report(const SFile& file, const std::string& reason) {
    return "\"" + file.UnicodeName() + "\" could not be opened: " + reason + ".";
}
