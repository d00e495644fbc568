/*
 * Converts between UTF-16 units and Mac Roman, UTF-8 and big-endian UTF-16 bytes. The conversions
 * do not report bad input but put a substitute in its place: a question mark for Mac Roman,
 * kReplacementUnit for UTF-8. IsValidUTF8 is the way to learn whether bytes are well formed. Both
 * Mac Roman directions share one table, built on first use.
 */
#include "toolbox/text/TextUnits.h"

#include "toolbox/sys/TextConverter.h"
#include "toolbox/sys/UTF8Characters.h"

#include <unicode/uchar.h>

#include <array>

namespace toolbox::text {

namespace {

// Mac Roman's upper half, taken once from the system's converter.
struct MacRomanTable {
    std::array<char16_t, 256> units{};
    // One slot for every possible unit, so lookups need no range check. 0 marks a unit without a
    // Mac Roman byte.
    std::array<UInt8, 65536> bytes{};

    MacRomanTable() {
        for (int b = 0; b < 128; ++b)
            units[std::size_t(b)] = char16_t(b);
        TextConverter converter(TextCharset::MacRoman, TextCharset::UTF16BE);
        for (int b = 128; b < 256; ++b) {
            const char in = char(b);
            std::string out;
            char scratch[16];
            converter.Convert(std::string_view(&in, 1), scratch, sizeof scratch, out);
            units[std::size_t(b)] =
                out.size() == 2 ? char16_t((UInt8(out[0]) << 8) | UInt8(out[1])) : u'?';
        }
        // Counting down lets the lowest byte win when several share a unit. Bytes that failed to
        // convert hold a question mark, and the real one, 63, is written after them. Byte 0 is
        // left out because 0 means none.
        for (int b = 255; b >= 1; --b)
            bytes[units[std::size_t(b)]] = UInt8(b);
    }
};

const MacRomanTable& Table() {
    // A local static is built once, on the first call, even if several threads arrive together.
    static const MacRomanTable table;
    return table;
}

} // namespace

char16_t TextUnits::MacRomanUnit(UInt8 byte) { return Table().units[byte]; }

UInt8 TextUnits::MacRomanByte(char16_t unit) { return unit == 0 ? 0 : Table().bytes[unit]; }

std::u16string TextUnits::FromMacRoman(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out += MacRomanUnit(UInt8(c));
    return out;
}

std::string TextUnits::ToMacRoman(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (char16_t u : units) {
        const UInt8 b = MacRomanByte(u);
        // A 0 from MacRomanByte is a real result only for unit 0; for any other unit it means
        // there is no such byte.
        out += (b != 0 || u == 0) ? char(b) : '?';
    }
    return out;
}

namespace {

void AppendUnits(std::u16string& out, char32_t c) {
    // Units hold 16 bits, so larger values split into a surrogate pair: 0x1F600 less 0x10000 is
    // 0xF600, giving 0xD83D and 0xDE00.
    if (c >= 0x10000) {
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
        out += char16_t(c);
    }
}

} // namespace

std::u16string TextUnits::FromUTF8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t c = 0;
        const std::size_t n = UTF8SequenceAt(bytes, at, c);
        // Skipping a single byte keeps the loop moving and lets reading resume at the next good
        // sequence.
        if (n == 0) {
            out += kReplacementUnit;
            ++at;
            continue;
        }
        AppendUnits(out, c);
        at += n;
    }
    return out;
}

bool TextUnits::IsValidUTF8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t c = 0;
        const std::size_t n = UTF8SequenceAt(bytes, at, c);
        if (n == 0)
            return false;
        at += n;
    }
    return true;
}

// Does not check for surrogates; ToUTF8 replaces lone ones before calling. As an example, 0x2019
// takes the three-byte branch and gives E2 80 99.
void TextUnits::AppendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string TextUnits::ToUTF8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A high unit followed by a low one is joined and both are consumed; either one alone
        // becomes the replacement unit.
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            c = 0x10000 + ((char32_t(units[i] - 0xD800) << 10) | char32_t(units[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i])) {
            c = kReplacementUnit;
        }
        AppendUTF8(out, c);
    }
    return out;
}

std::u16string TextUnits::FromUTF16BE(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    // Needs two bytes for each unit, so an odd last byte is dropped: 5 bytes give 2 units. The
    // UInt8 casts stop a signed char from spreading its sign bit into the high byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        out += char16_t((UInt8(bytes[i]) << 8) | UInt8(bytes[i + 1]));
    return out;
}

std::string TextUnits::ToUTF16BE(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out += char(u >> 8);
        out += char(u & 0xFF);
    }
    return out;
}

std::u16string TextUnits::Decode(std::string_view bytes, UInt32 encoding) {
    if (encoding == kEncodingUTF8)
        return FromUTF8(bytes);
    if (encoding == kEncodingUnicode)
        return FromUTF16BE(bytes);
    // Any encoding value other than the two above is read as Mac Roman.
    return FromMacRoman(bytes);
}

// Both the straight and the curly apostrophe count, so a contraction stays one word.
bool TextUnits::IsWordUnit(char16_t u) { return u_isalnum(u) || u == u'\'' || u == 0x2019; }

} // namespace toolbox::text
