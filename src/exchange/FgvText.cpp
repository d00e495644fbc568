/*
 * Converts text between UTF-8 and Mac Roman and records, for each byte offset of the source, the
 * matching offset in the result. Both directions use one table, built on first use from the Mac
 * Roman converter and inverted by code point. Plain ASCII is the same in both encodings, so it is
 * copied without the table or an offset map, and Map then only clamps.
 */
#include "exchange/FgvText.h"

#include "foundation/UnicodeString.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

struct MacRomanTable {
    std::array<std::string, 256> utf8;
    std::unordered_map<char32_t, unsigned char> byCodePoint;
};

// Reads the code point at `at`, which must lie inside the string, and sets `length` to the bytes
// it took: C3 A9 gives 3 << 6 | 0x29 = E9 with length 2. A stray continuation byte or a cut-off
// sequence gives U+FFFD with length 1, so the caller steps one byte and tries again from there.
char32_t Decode(const std::string& s, std::size_t at, std::size_t& length) {
    const auto c = static_cast<unsigned char>(s[at]);
    length = 1;
    if (c < 0x80)
        return c;
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + std::size_t(extra) >= s.size())
        return 0xFFFD;
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto d = static_cast<unsigned char>(s[at + std::size_t(i)]);
        if ((d & 0xC0) != 0x80)
            return 0xFFFD;
        cp = cp << 6 | (d & 0x3F);
    }
    length = std::size_t(extra) + 1;
    return cp;
}

const MacRomanTable& Table() {
    static const MacRomanTable table = [] {
        MacRomanTable t;
        for (int b = 0; b < 256; ++b) {
            t.utf8[std::size_t(b)] = UnicodeString::UTF8FromMacRoman(std::string(1, char(b)));
            const std::string& u = t.utf8[std::size_t(b)];
            if (u.empty())
                continue;
            std::size_t length = 0;
            const char32_t cp = Decode(u, 0, length);
            // Only a form that is a single code point can be looked up backwards; if two bytes
            // shared one, emplace would keep the lower byte.
            if (length == u.size())
                t.byCodePoint.emplace(cp, static_cast<unsigned char>(b));
        }
        return t;
    }();
    return table;
}

bool IsASCII(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

FgvText FgvText::FromUTF8(const std::string& utf8) {
    FgvText t;
    t.mSourceSize = utf8.size();
    if (IsASCII(utf8)) {
        t.mText = utf8;
        return t;
    }
    const MacRomanTable& table = Table();
    t.mText.reserve(utf8.size());
    t.mOffsets.reserve(utf8.size() + 1);
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        const char32_t cp = Decode(utf8, at, length);
        const auto found = table.byCodePoint.find(cp);
        if (found == table.byCodePoint.end())
            t.mLossy = true;
        // Every byte of a character gets the character's start: "aéb" (4 bytes) yields 0, 1, 1, 2
        // and, from the push after the loop, 3 for the end.
        for (std::size_t i = 0; i < length; ++i)
            t.mOffsets.push_back(long(t.mText.size()));
        t.mText.push_back(found == table.byCodePoint.end() ? '?' : char(found->second));
        at += length;
    }
    t.mOffsets.push_back(long(t.mText.size()));
    return t;
}

FgvText FgvText::FromMacRoman(const std::string& macRoman) {
    FgvText t;
    t.mSourceSize = macRoman.size();
    if (IsASCII(macRoman)) {
        t.mText = macRoman;
        return t;
    }
    const MacRomanTable& table = Table();
    t.mOffsets.reserve(macRoman.size() + 1);
    for (const char c : macRoman) {
        t.mOffsets.push_back(long(t.mText.size()));
        const std::string& u = table.utf8[static_cast<unsigned char>(c)];
        t.mText += u.empty() ? std::string("?") : u;
    }
    t.mOffsets.push_back(long(t.mText.size()));
    return t;
}

long FgvText::Map(long offset) const {
    // The map has one entry more than the source has bytes, so the end is a valid index too.
    const long clamped = std::clamp(offset, 0L, long(mSourceSize));
    return mOffsets.empty() ? clamped : mOffsets[std::size_t(clamped)];
}
