/*
 * Keeps one text in up to three forms and converts between them lazily. The two valid flags say
 * which of the UTF-8 and Mac Roman strings can be trusted; UTF8 and MacRoman fill a stale one from
 * the other through the shared translator, even on a const object. Lengths, substrings and edits
 * work on the system string, which CFString builds from the UTF-8 form on first use and this
 * object then owns. An edit must therefore refresh the flags along with the system string.
 */
#include "foundation/UnicodeString.h"

#include <vector>

Unicoder UnicodeString::translator(kUnicodeUTF8Format, kTextEncodingMacRoman);

UnicodeString::UnicodeString() : mUTF8Valid(true), mMacRomanValid(false) {}

UnicodeString::UnicodeString(const std::string& text, bool isUTF8)
    : mUTF8Valid(isUTF8), mMacRomanValid(!isUTF8) {
    (isUTF8 ? mUTF8 : mMacRoman) = text;
}

UnicodeString::UnicodeString(CFStringRef string)
    : mUTF8Valid(false), mMacRomanValid(false), mCFString(string) {
    UTF8fromCFString();
}

// Covers first up to but not including last; only first's string is read, so both positions must
// belong to the same one.
UnicodeString::UnicodeString(const iterator& first, const iterator& last)
    : UnicodeString(first.mString->substr(first.mPosition, last.mPosition - first.mPosition)) {}

// The system string is not copied: each object releases its own, so a shared pointer would be
// released twice. The copy makes one when it needs it.
UnicodeString::UnicodeString(const UnicodeString& other)
    : mUTF8Valid(other.mUTF8Valid), mMacRomanValid(other.mMacRomanValid), mUTF8(other.mUTF8),
      mMacRoman(other.mMacRoman) {}

UnicodeString& UnicodeString::operator=(const UnicodeString& other) {
    if (this != &other) {
        ReleaseCFString();
        mUTF8Valid = other.mUTF8Valid;
        mMacRomanValid = other.mMacRomanValid;
        mUTF8 = other.mUTF8;
        mMacRoman = other.mMacRoman;
    }
    return *this;
}

UnicodeString::~UnicodeString() { ReleaseCFString(); }

void UnicodeString::ReleaseCFString() const {
    CFRelease(mCFString);
    mCFString = nullptr;
}

void UnicodeString::ReplaceCFString(CFStringRef string) {
    ReleaseCFString();
    mCFString = string;
}

bool UnicodeString::empty() const { return mUTF8Valid ? mUTF8.empty() : mMacRoman.empty(); }

// U+1F600 counts as 2 here, though it takes four bytes in UTF-8.
long UnicodeString::size() const { return CFStringGetLength(CFString()); }
long UnicodeString::length() const { return size(); }

UniChar UnicodeString::at(long index) const {
    return CFStringGetCharacterAtIndex(CFString(), index);
}

UnicodeString UnicodeString::substr(long start, long count) const {
    CFStringRef string = CFString();
    if (string == nullptr)
        return UnicodeString();
    return UnicodeString(CFStringCreateWithSubstring(string, CFRangeMake(start, count)));
}

void UnicodeString::Rewrite(void (*edit)(UniChar c, std::vector<UniChar>& out)) {
    CFStringRef string = CFString();
    if (string == nullptr)
        return;
    const CFIndex n = CFStringGetLength(string);
    std::vector<UniChar> units;
    units.reserve(std::size_t(n));
    for (CFIndex i = 0; i < n; ++i)
        edit(CFStringGetCharacterAtIndex(string, i), units);
    // The edits only drop or insert units.
    if (CFIndex(units.size()) != n) {
        // A changed count is the only sign of an edit, so an edit that swapped one unit for
        // another would be lost. The old string can be released because its units are already
        // copied.
        ReplaceCFString(CFStringCreateWithCharacters(units.data(), CFIndex(units.size())));
        mUTF8Valid = mMacRomanValid = false;
    }
    UTF8fromCFString();
}

// Changes this object too; what comes back is a separate copy.
UnicodeString UnicodeString::RemoveControlCharacters() {
    Rewrite([](UniChar c, std::vector<UniChar>& out) {
        if (c >= 32 || c == '\t' || c == '\n' || c == '\r')
            out.push_back(c);
    });
    return *this;
}

UnicodeString UnicodeString::EscapeSlashes() {
    Rewrite([](UniChar c, std::vector<UniChar>& out) {
        if (c == '/')
            out.push_back('\\');
        out.push_back(c);
    });
    return *this;
}

std::string UnicodeString::UTF8() const {
    if (!mUTF8Valid) {
        mUTF8 = translator.ToUnicode(mMacRoman);
        mUTF8Valid = true;
    }
    return mUTF8;
}

std::string UnicodeString::MacRoman() const {
    if (!mMacRomanValid) {
        mMacRoman = translator.FromUnicode(mUTF8);
        mMacRomanValid = true;
    }
    return mMacRoman;
}

CFStringRef UnicodeString::CreateCFString() const {
    const std::string utf8 = UTF8();
    return CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(utf8.data()),
                                   CFIndex(utf8.size()), kCFStringEncodingUTF8);
}

CFStringRef UnicodeString::CFString() const {
    // A failed creation leaves null in the cache, so the next call tries again.
    if (mCFString == nullptr)
        mCFString = CreateCFString();
    return mCFString;
}

void UnicodeString::clear() {
    ReleaseCFString();
    mUTF8.clear();
    mMacRoman.clear();
    // Empty is right in both forms, so neither accessor needs to convert.
    mUTF8Valid = mMacRomanValid = true;
}

void UnicodeString::UTF8fromCFString() {
    if (mCFString == nullptr)
        return;
    mUTF8 = toolbox::CFStringToUTF8(mCFString);
    mUTF8Valid = true;
}

std::string UnicodeString::UTF8FromMacRoman(const std::string& macRoman) {
    return UnicodeString(macRoman, false).UTF8();
}

std::string UnicodeString::MacRomanFromUTF8(const std::string& utf8) {
    return UnicodeString(utf8, true).MacRoman();
}
