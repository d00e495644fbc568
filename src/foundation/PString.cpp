/*
 * Keeps one short text in two parallel buffers, where a change writes one buffer and then rebuilds
 * the other from it. C text enters through assign and CtoPstr, length-prefixed text through
 * mPString and PtoCstr. The size queries and the copies to a buffer read the length byte, while
 * comparison and the file name read the terminated form, so both must agree before they are used.
 */
#include "foundation/PString.h"

#include "foundation/UnicodeString.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Files.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxCharacters = 255;
constexpr std::size_t kMaxNameBytes = 255; // of a native file name

} // namespace

PString::PString() {
    mCString[0] = 0;
    mPString[0] = 0;
}

PString::PString(const char* text, int maximumSize) {
    assign(text);
    CtoPstr();
    Limit(maximumSize);
}

PString::PString(const std::string& text, int maximumSize) : PString(text.c_str(), maximumSize) {}

PString::PString(const unsigned char* pascalText, int maximumSize) {
    std::memcpy(mPString, pascalText, std::size_t(pascalText[0]) + 1);
    PtoCstr();
    Limit(maximumSize);
}

PString::PString(const PString& other) : PString(other.c_str()) {}

PString::~PString() = default;

void PString::Limit(int maximumSize) {
    if (maximumSize <= 0)
        return;
    // One byte of the size goes to the length byte: a size of 32 keeps 31 characters, and sizes
    // above 256 keep 255.
    const int limit = std::min(maximumSize, 256) - 1;
    if (mPString[0] > limit) {
        mPString[0] = static_cast<unsigned char>(limit);
        // Only the length byte was shortened, so the terminated form is rebuilt to end at the same
        // character.
        PtoCstr();
    }
}

void PString::assign(const char* text) {
    // Stopping at 255 leaves room for the terminator in the 256 bytes; longer text is cut without
    // an error.
    const std::size_t n = strnlen(text, kMaxCharacters);
    std::memcpy(mCString, text, n);
    mCString[n] = 0;
}

PString& PString::operator=(const PString& other) {
    if (this != &other) {
        assign(other.c_str());
        CtoPstr();
    }
    return *this;
}

PString& PString::operator=(const char* text) {
    assign(text);
    CtoPstr();
    return *this;
}

PString& PString::operator=(const std::string& text) { return *this = text.c_str(); }

PString& PString::operator=(const unsigned char* pascalText) {
    // The source may be this object's own length-prefixed form.
    std::memmove(mPString, pascalText, std::size_t(pascalText[0]) + 1);
    PtoCstr();
    return *this;
}

bool PString::operator==(const PString& other) const {
    return std::strcmp(mCString, other.mCString) == 0;
}

bool PString::operator==(const char* text) const { return std::strcmp(mCString, text) == 0; }

bool PString::operator==(const unsigned char* pascalText) const {
    return *this == PString(pascalText);
}

bool PString::operator!=(const PString& other) const { return !(*this == other); }
bool PString::operator!=(const char* text) const { return !(*this == text); }
bool PString::operator!=(const unsigned char* pascalText) const { return !(*this == pascalText); }

unsigned char* PString::CtoPstr() const {
    const std::size_t n = strnlen(mCString, kMaxCharacters);
    mPString[0] = static_cast<unsigned char>(n);
    std::memcpy(mPString + 1, mCString, n);
    return mPString;
}

char* PString::PtoCstr() const {
    // A length byte cannot exceed 255, so the terminator's index stays inside the buffer.
    const std::size_t n = mPString[0];
    std::memcpy(mCString, mPString + 1, n);
    mCString[n] = 0;
    return mCString;
}

unsigned char* PString::p_str() const { return mPString; }
const char* PString::c_str() const { return mCString; }

bool PString::empty() const { return mPString[0] == 0; }
int PString::size() const { return mPString[0]; }
int PString::length() const { return size(); }

// Limit takes 0 or less as "no limit", so the clamp to 1 is what makes Truncate(0) empty the text.
void PString::Truncate(int maximumSize) { Limit(std::clamp(maximumSize, 1, 256)); }

void PString::RemoveSpecialMenuCharacters() { *this = WithoutSpecialMenuCharacters(c_str()); }

std::string PString::WithoutSpecialMenuCharacters(std::string text) {
    // Only ASCII bytes change, so a UTF-8 text stays whole.
    if (!text.empty() && text[0] == '-')
        text[0] = ' ';
    for (char& c : text)
        if (c == '/' || c == '!' || c == '(' || c == ';' || c == '<' || c == '^' || c == '\r')
            c = ' ';
    // An empty text comes back as three dots, never as an empty string.
    return text.empty() ? "..." : text;
}

void PString::CopyTo(unsigned char* buffer, int maximumSize) {
    if (maximumSize > 0)
        Truncate(maximumSize);
    std::memcpy(buffer, mPString, std::size_t(mPString[0]) + 1);
}

OSErr PString::CopyTo(FSSpec& spec) {
    // The text is a Mac Roman name, with "/" where the native name has ":".
    std::string name = UnicodeString::UTF8FromMacRoman(mCString);
    for (char& c : name) {
        if (c == '/')
            c = ':';
    }
    // The limit counts UTF-8 bytes, not characters: 100 Mac Roman bullets take 300 bytes and are
    // refused, though they fit in this object.
    if (name.size() > kMaxNameBytes)
        return bdNamErr;
    // Only the name is replaced; the folder must already be set by the caller.
    spec.name = name;
    return toolbox::FileManager::Probe(spec.Path());
}
