#pragma once
// The platform's reference-counted Unicode string object: UTF-16 code units, made from and
// turned back into UTF-8 or Mac Roman bytes. Also the UTF-16 name record of file names.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <string_view>

using UniChar = UInt16;
using CFIndex = long;
using CFStringEncoding = UInt32;

enum : CFStringEncoding {
    kCFStringEncodingMacRoman = 0,
    kCFStringEncodingUTF8 = 0x08000100,
};

struct CFRange {
    CFIndex location = 0;
    CFIndex length = 0;
};

inline CFRange CFRangeMake(CFIndex location, CFIndex length) { return {location, length}; }

namespace toolbox {

class CFObject {
public:
    virtual ~CFObject() = default;
    mutable int mRetainCount = 1;
};

class CFStringObject : public CFObject {
public:
    std::u16string mUnits;
};

// UTF-8 to UTF-16; false for malformed UTF-8 (overlong forms, surrogates and values past
// U+10FFFF included).
bool UTF8ToUTF16(std::string_view utf8, std::u16string& units);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string UTF16ToUTF8(std::u16string_view units);
// Appends one code point as UTF-8; false, appending nothing, for a surrogate or a value
// past U+10FFFF.
bool AppendUTF8(std::string& out, char32_t codePoint);

// The whole string as UTF-8, embedded NULs included.
std::string CFStringToUTF8(const CFStringObject* string);

} // namespace toolbox

using CFTypeRef = const toolbox::CFObject*;
using CFStringRef = const toolbox::CFStringObject*;

CFTypeRef CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);

// Null when the bytes are not text in the encoding.
CFStringRef CFStringCreateWithBytes(const UInt8* bytes, CFIndex count, CFStringEncoding encoding);
CFStringRef CFStringCreateWithCharacters(const UniChar* characters, CFIndex count);
// The range is clipped to the string.
CFStringRef CFStringCreateWithSubstring(CFStringRef string, CFRange range);

CFIndex CFStringGetLength(CFStringRef string);
UniChar CFStringGetCharacterAtIndex(CFStringRef string, CFIndex index);
enum CFComparisonResult : CFIndex {
    kCFCompareLessThan = -1,
    kCFCompareEqualTo = 0,
    kCFCompareGreaterThan = 1,
};
// Code unit by code unit; no options are understood (0 compares exactly).
CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, UInt32 options);
// Writes the text and a NUL; false when it does not fit in bufferSize bytes.
bool CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize,
                        CFStringEncoding encoding);

// A file or folder name as the file system's catalog holds it.
struct HFSUniStr255 {
    UInt16 length = 0;
    UniChar unicode[255] = {};
};
