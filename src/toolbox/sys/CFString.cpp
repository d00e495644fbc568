/*
 * Converts between UTF-8, UTF-16 and Mac Roman and builds the counted string object on top.
 * Strings hold UTF-16, with UTF-8 as the middle step to and from Mac Roman. Lengths and indexes
 * count code units, so a character past U+FFFF counts as two. An object starts with one reference,
 * and the CFRelease that brings the count to zero deletes it.
 */
#include "toolbox/sys/CFString.h"

#include "toolbox/sys/TextConverter.h"

#include <algorithm>
#include <cstring>

namespace toolbox {

// On failure units keeps what was converted before the bad byte, so its content counts only when
// the result is true.
bool UTF8ToUTF16(std::string_view utf8, std::u16string& units) {
    units.clear();
    units.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80) {
            units.push_back(lead);
            continue;
        }
        int extra;
        char32_t c;
        char32_t least;
        // 0xC0 and 0xC1 could begin only overlong forms, and 0xF5 and up only values past
        // U+10FFFF. They fall through to the last branch, as does a continuation byte with no
        // lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Must come before the loop, which reads p[i] without a check of its own; it refuses a
        // sequence cut off by the end of the text.
        if (end - p < extra)
            return false;
        for (int i = 0; i < extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (p[i] & 0x3F);
        }
        p += extra;
        // The comparison with least catches overlong forms: E0 80 AF decodes to 0x2F, below the
        // 0x800 that three bytes are for.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c >= 0x10000) {
            // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, which splits into
            // 0x3D and 0x200 and gives D83D DE00.
            c -= 0x10000;
            units.push_back(char16_t(0xD800 + (c >> 10)));
            units.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(char16_t(c));
        }
    }
    return true;
}

bool AppendUTF8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
    return true;
}

std::string UTF16ToUTF8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // The increment inside the index consumes the low surrogate, so the loop does not meet
            // it again as an unpaired one.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        // The result needs no test: surrogates were replaced above, and the highest pair gives
        // exactly 0x10FFFF.
        AppendUTF8(out, c);
    }
    return out;
}

std::string CFStringToUTF8(const CFStringObject* string) {
    return string != nullptr ? UTF16ToUTF8(string->mUnits) : std::string();
}

namespace {

// When ok comes back false the callers drop the returned text.
std::string MacRomanConversion(TextCharset from, TextCharset to, std::string_view text, bool& ok) {
    TextConverter converter(from, to);
    std::string out;
    char scratch[1024];
    ok = converter.Convert(text, scratch, sizeof scratch, out);
    return out;
}

CFStringObject* Make(std::u16string units) {
    auto* string = new CFStringObject;
    string->mUnits = std::move(units);
    return string;
}

} // namespace

} // namespace toolbox

using toolbox::CFStringObject;

// mRetainCount is mutable, so counting works through the const reference types. Returning the
// object lets CFArrayCreate retain and store in one step.
CFTypeRef CFRetain(CFTypeRef object) {
    if (object != nullptr)
        ++object->mRetainCount;
    return object;
}

// The virtual destructor lets this delete any kind of object; an array then releases its elements
// in turn.
void CFRelease(CFTypeRef object) {
    if (object != nullptr && --object->mRetainCount == 0)
        delete object;
}

CFStringRef CFStringCreateWithBytes(const UInt8* bytes, CFIndex count, CFStringEncoding encoding) {
    std::string_view text(reinterpret_cast<const char*>(bytes),
                          std::size_t(std::max<CFIndex>(count, 0)));
    // Declared outside the branch because text may come to view it and is read after the branch
    // ends.
    std::string utf8;
    if (encoding == kCFStringEncodingMacRoman) {
        bool ok;
        utf8 = toolbox::MacRomanConversion(toolbox::TextCharset::MacRoman,
                                           toolbox::TextCharset::UTF8, text, ok);
        if (!ok)
            return nullptr;
        text = utf8;
    } else if (encoding != kCFStringEncodingUTF8) {
        return nullptr;
    }
    std::u16string units;
    if (!toolbox::UTF8ToUTF16(text, units))
        return nullptr;
    return toolbox::Make(std::move(units));
}

CFStringRef CFStringCreateWithCharacters(const UniChar* characters, CFIndex count) {
    std::u16string units;
    if (count > 0)
        units.assign(reinterpret_cast<const char16_t*>(characters), std::size_t(count));
    return toolbox::Make(std::move(units));
}

CFStringRef CFStringCreateWithSubstring(CFStringRef string, CFRange range) {
    const CFIndex length = CFStringGetLength(string);
    const CFIndex start = std::clamp<CFIndex>(range.location, 0, length);
    // Depends on the clamped start: in a string of 5 units, location 3 and length 10 give 2 units.
    // A null string has length 0, so both clamps hold before the null test.
    const CFIndex count = std::clamp<CFIndex>(range.length, 0, length - start);
    if (string == nullptr)
        return toolbox::Make({});
    return toolbox::Make(string->mUnits.substr(std::size_t(start), std::size_t(count)));
}

// Null compares as an empty string. The order is by code unit, not code point, so U+1F600 (first
// unit D83D) sorts before U+FF01.
CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, UInt32) {
    const std::u16string none;
    const int order = (a ? a->mUnits : none).compare(b ? b->mUnits : none);
    return order < 0 ? kCFCompareLessThan : (order > 0 ? kCFCompareGreaterThan : kCFCompareEqualTo);
}

CFIndex CFStringGetLength(CFStringRef string) {
    return string != nullptr ? CFIndex(string->mUnits.size()) : 0;
}

// An index out of range gives 0, which a NUL inside the string gives too.
UniChar CFStringGetCharacterAtIndex(CFStringRef string, CFIndex index) {
    if (index < 0 || index >= CFStringGetLength(string))
        return 0;
    return string->mUnits[std::size_t(index)];
}

bool CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize,
                        CFStringEncoding encoding) {
    if (string == nullptr || buffer == nullptr || bufferSize <= 0)
        return false;
    std::string bytes = toolbox::UTF16ToUTF8(string->mUnits);
    if (encoding == kCFStringEncodingMacRoman) {
        bool ok;
        bytes = toolbox::MacRomanConversion(toolbox::TextCharset::UTF8,
                                            toolbox::TextCharset::MacRoman, bytes, ok);
        if (!ok)
            return false;
    } else if (encoding != kCFStringEncodingUTF8) {
        return false;
    }
    // The size counts bytes after conversion, and equality fails because the NUL needs one more: 5
    // bytes need a buffer of 6. Each failure returns before the copy, so the buffer is then left
    // untouched.
    if (CFIndex(bytes.size()) >= bufferSize)
        return false;
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    return true;
}
