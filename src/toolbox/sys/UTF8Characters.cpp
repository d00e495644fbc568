/*
 * Steps through UTF-8 that may be malformed, by two different rules. UTF8CharacterLength is
 * lenient: it looks only at the shape of the bytes and takes a broken sequence one byte at a time,
 * so the counting and cutting built on it always advance. UTF8SequenceAt is strict and answers 0
 * for anything that is not a valid code point.
 */
#include "toolbox/sys/UTF8Characters.h"

namespace toolbox {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

// The offset must lie inside the text. Values are not checked: C0 80 has length 2 here, though
// UTF8SequenceAt rejects it.
std::size_t UTF8CharacterLength(std::string_view text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    for (std::size_t i = 1; i < length; ++i)
        if (at + i >= text.size() || !IsContinuation(text[at + i]))
            return 1;
    return length;
}

// The offset must lie inside the text, and c is meaningful only when the result is not 0, as it
// may be partly built by then.
std::size_t UTF8SequenceAt(std::string_view s, std::size_t at, char32_t& c) {
    const unsigned char b0 = static_cast<unsigned char>(s[at]);
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    std::size_t n;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() - at < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, such as C0 AF for 0x2F, which is below the two-byte minimum 0x80,
    // along with surrogates and values past Unicode's end.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

std::size_t CountUTF8Characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += UTF8CharacterLength(text, at))
        ++count;
    return count;
}

// A count beyond the end of the text gives its whole size.
std::size_t UTF8PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count)
        at += UTF8CharacterLength(text, at);
    return at;
}

std::size_t UTF8CharacterStart(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return text.size();
    // A character is at most four bytes; step back over continuation bytes to its lead,
    // when that lead really covers `at`.
    for (std::size_t back = 0; back < 4 && back <= at; ++back) {
        const std::size_t start = at - back;
        // For C3 A9 with at 1, the lead at 0 covers two bytes, so the answer is 0. For 61 A9 the
        // byte at 0 covers only itself, so the stray A9 stands alone and the answer is 1.
        if (!IsContinuation(text[start]))
            return start + UTF8CharacterLength(text, start) > at ? start : at;
    }
    return at;
}

} // namespace toolbox
