#pragma once
// The engine's text is a string of UTF-16 code units; an embedded object is one unit, U+FFFC.
// These convert between units and the byte forms the engine reads and writes: 8-bit Mac
// Roman (one byte a unit), UTF-8 and UTF-16 big-endian.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <string_view>

namespace toolbox::text {

constexpr char16_t kObjectUnit = 0xFFFC;
constexpr char16_t kReplacementUnit = 0xFFFD;

// The text encodings the engine's callers name.
constexpr UInt32 kEncodingMacRoman = 0;
constexpr UInt32 kEncodingUnicode = 0x100; // UTF-16, big-endian
constexpr UInt32 kEncodingUnknown = 0xFFF; // plain 8-bit text: read as Mac Roman
constexpr UInt32 kEncodingUTF8 = 0x08000100;

class TextUnits {
public:
    static std::u16string FromMacRoman(std::string_view bytes);
    // One byte a unit; "?" for objects, surrogate halves and units Mac Roman lacks.
    static std::string ToMacRoman(std::u16string_view units);
    static char16_t MacRomanUnit(UInt8 byte);
    // 0 when Mac Roman lacks the unit.
    static UInt8 MacRomanByte(char16_t unit);

    // Malformed sequences become U+FFFD, one a bad byte.
    static std::u16string FromUTF8(std::string_view bytes);
    static bool IsValidUTF8(std::string_view bytes);
    // A lone surrogate half becomes U+FFFD.
    static std::string ToUTF8(std::u16string_view units);
    static void AppendUTF8(std::string& out, char32_t c);

    static std::u16string FromUTF16BE(std::string_view bytes);
    static std::string ToUTF16BE(std::u16string_view units);

    // The bytes in the named encoding; an unknown encoding reads as Mac Roman.
    static std::u16string Decode(std::string_view bytes, UInt32 encoding);

    // Letters, digits and apostrophes make words.
    static bool IsWordUnit(char16_t u);

    static bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
    static bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
};

} // namespace toolbox::text
