/*
 * Decides which character set a file's bytes are in and turns them into UTF-8. Of looks for the
 * UTF-16 marks, then tests the whole text as UTF-8, and falls back on the Mac or Windows set for
 * what is left. Its answer is meant to be passed with the same bytes to ToUTF8, which drops the
 * byte order mark and leaves Mac Roman bytes unconverted.
 */
#include "exchange/TextFileEncoding.h"

#include "toolbox/sys/CFString.h"

namespace {

constexpr const char* kUTF8Mark = "\xEF\xBB\xBF";

bool StartsWith(const std::string& bytes, const char* mark) { return bytes.rfind(mark, 0) == 0; }

bool IsUTF8(const std::string& bytes) {
    std::u16string units;
    return toolbox::UTF8ToUTF16(bytes, units);
}

// Carriage returns and no line feed: the line ends of Mac text.
bool HasBareReturns(const std::string& bytes) {
    return bytes.find('\r') != std::string::npos && bytes.find('\n') == std::string::npos;
}

std::string FromUTF16(const std::string& bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Starts behind the two bytes of the mark. In big-endian order the bytes 00 41 give the unit
    // 0x0041; in little-endian order the same unit is written 41 00.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        units.push_back(char16_t(high << 8 | low));
    }
    // A last byte without its pair is a character cut in two.
    if (bytes.size() % 2 != 0)
        units.push_back(u'\uFFFD');
    return toolbox::UTF16ToUTF8(units);
}

} // namespace

TextFileEncoding::Kind TextFileEncoding::Of(const std::string& bytes, bool markedMac) {
    if (StartsWith(bytes, "\xFE\xFF"))
        return Kind::kUTF16BE;
    if (StartsWith(bytes, "\xFF\xFE"))
        return Kind::kUTF16LE;
    // Comes before the Mac test, so a file of plain ASCII is UTF-8 even when it is marked as Mac
    // text.
    if (IsUTF8(bytes))
        return Kind::kUTF8;
    if (markedMac || HasBareReturns(bytes))
        return Kind::kMacRoman;
    return Kind::kWindows1252;
}

std::string TextFileEncoding::ToUTF8(const std::string& bytes, Kind kind) {
    switch (kind) {
    case Kind::kUTF8:
        return StartsWith(bytes, kUTF8Mark) ? bytes.substr(3) : bytes;
    case Kind::kUTF16BE:
        return FromUTF16(bytes, true);
    case Kind::kUTF16LE:
        return FromUTF16(bytes, false);
    case Kind::kWindows1252:
        return UTF8FromWindows1252(bytes);
    case Kind::kMacRoman:
        break;
    }
    return bytes;
}

char32_t TextFileEncoding::Windows1252(unsigned char byte) {
    // 0x80 to 0x9F; the five bytes the set leaves undefined stand for themselves.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Outside 0x80 to 0x9F the byte is its own code point. 0x93 takes entry 19, the opening double
    // quote 0x201C.
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

std::string TextFileEncoding::UTF8FromWindows1252(const std::string& bytes) {
    std::string text;
    // Half as much again is only a first estimate; the string grows when many characters need two
    // or three bytes.
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char byte : bytes)
        toolbox::AppendUTF8(text, Windows1252(static_cast<unsigned char>(byte)));
    return text;
}
