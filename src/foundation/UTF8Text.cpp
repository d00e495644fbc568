/*
 * Walks UTF-8 text one sequence at a time to check it, convert it to UTF-16 or make it fit for
 * XML. Decode does the reading for these walks: it reports a length to advance by, or 0 for a
 * malformed start, and each caller decides what a failure means. The two checks stop there,
 * ToUTF16 passes one byte through, and ToXMLText writes a replacement and skips the broken start.
 */
#include "foundation/UTF8Text.h"

#include "toolbox/sys/UTF8Characters.h"

#include <cstdint>
#include <cstring>

namespace {

// The length of the well-formed sequence at `at`, its code point in `c`; 0 when there is
// none, with `bad` the length of the longest start of one found there (at least 1).
std::size_t Decode(const std::string& text, std::size_t at, char32_t& c, std::size_t& bad) {
    // The first byte is read unchecked, so `at` must lie inside the text.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    bad = 1;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length = 0;
    // After E0 or F0 a lower second byte would spell a code point that fits a shorter sequence;
    // after F4 a higher one would pass U+10FFFF.
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size())
            return 0;
        const unsigned char b = byte(i);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
        c = c << 6 | (b & 0x3F);
        // Counts only bytes that passed: E2 82 41 fails at 41 with `bad` 2, while the surrogate ED
        // A0 80 fails at once with `bad` 1. On failure `c` is half built and must not be used.
        bad = i + 1;
    }
    return length;
}

bool IsXMLCharacter(char32_t c) {
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

constexpr const char* kReplacement = "\xEF\xBF\xBD";

} // namespace

std::size_t UTF8Text::Length(const std::string& text) { return toolbox::CountUTF8Characters(text); }

std::string UTF8Text::Prefix(const std::string& text, std::size_t count) {
    return text.substr(0, toolbox::UTF8PrefixBytes(text, count));
}

bool UTF8Text::IsValid(const std::string& text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (std::size_t at = 0; at < text.size();) {
        // Runs of ASCII, most of most texts, are passed eight bytes at a time.
        for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
            // The position may be unaligned, hence the copy; the mask is the same for each byte,
            // so byte order does not matter.
            std::memcpy(&word, text.data() + at, sizeof word);
            if ((word & kHighBits) != 0)
                break;
        }
        // The word loop can end exactly at the end of the text, where Decode would have no first
        // byte to read.
        if (at == text.size())
            break;
        char32_t c = 0;
        std::size_t bad = 0;
        const std::size_t length = Decode(text, at, c, bad);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::u16string UTF8Text::ToUTF16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t bad = 0;
        std::size_t length = Decode(text, at, c, bad);
        if (length == 0) {
            // Advances by one byte, not by `bad`, so E2 82 41 gives the units 00E2, 0082 and 0041.
            c = static_cast<unsigned char>(text[at]);
            length = 1;
        }
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        at += length;
    }
    return out;
}

bool UTF8Text::IsXMLText(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t bad = 0;
        const std::size_t length = Decode(text, at, c, bad);
        // The length is tested first because `c` means nothing after a failed Decode.
        if (length == 0 || !IsXMLCharacter(c))
            return false;
        at += length;
    }
    return true;
}

std::string UTF8Text::ToXMLText(const std::string& text) {
    std::string out;
    // A starting capacity only: one bad byte becomes the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t bad = 0;
        const std::size_t length = Decode(text, at, c, bad);
        if (length == 0) {
            out += kReplacement;
            at += bad;
            continue;
        }
        if (IsXMLCharacter(c))
            out.append(text, at, length);
        else
            out += kReplacement;
        at += length;
    }
    return out;
}
