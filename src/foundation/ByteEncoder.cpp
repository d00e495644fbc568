/*
 * Rewrites text byte by byte for use in URLs and as identifiers. URL and QueryComponent share
 * PercentEncode and differ in the table of bytes kept and the case of the hex digits; Identifier
 * replaces bytes instead of escaping them.
 */
#include "foundation/ByteEncoder.h"

#include "foundation/CharacterClass.h"

#include <array>

namespace {

// Slash, colon and question mark are kept, so a whole address keeps its structure. The percent
// sign is not, so encoding twice turns "%20" into "%2520".
constexpr std::array<bool, 256> URLSafeTable() {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = ascii::IsAlnum(c);
    for (const char c : {'*', '+', '-', '.', '/', ':', '?', '@', '_'})
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kURLSafe = URLSafeTable();

// The unreserved bytes of a URL, which a query's names and values keep.
constexpr std::array<bool, 256> UnreservedTable() {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = ascii::IsAlnum(c);
    for (const char c : {'-', '.', '_', '~'})
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kUnreserved = UnreservedTable();

std::string PercentEncode(const std::string& text, const std::array<bool, 256>& kept,
                          const char* hex) {
    std::string out;
    out.reserve(text.size());
    for (const char b : text) {
        // Where char is signed, a byte from 0x80 up would otherwise index the table with a
        // negative number.
        const auto c = static_cast<unsigned char>(b);
        if (kept[c]) {
            out += b;
        } else {
            out += '%';
            // The high four bits come first: a comma, 0x2C, becomes "%2c" from URL and "%2C" from
            // QueryComponent.
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

bool IsWordByte(char c) { return ascii::IsAlnum(static_cast<unsigned char>(c)) || c == '_'; }

} // namespace

bool ByteEncoder::IsURLSafe(unsigned char c) { return kURLSafe[c]; }

std::string ByteEncoder::URL(const std::string& text) {
    return PercentEncode(text, kURLSafe, "0123456789abcdef");
}

std::string ByteEncoder::QueryComponent(const std::string& text) {
    return PercentEncode(text, kUnreserved, "0123456789ABCDEF");
}

// The result does not start with a digit, and a run of other bytes becomes one underscore: "3
// apples & pears" gives "_3_apples_pears". Different texts can give the same result, as "a-b" and
// "a b" do.
std::string ByteEncoder::Identifier(const std::string& text) {
    std::string out;
    if (text.empty())
        return out;
    out.reserve(text.size() + 1);
    // Set while the last byte written stands for bytes that are no part of a word.
    bool replacing = false;
    const char first = text[0];
    if (ascii::IsDigit(static_cast<unsigned char>(first))) {
        out += '_';
        out += first;
    } else if (IsWordByte(first)) {
        out += first;
    } else {
        out += '_';
        replacing = true;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (IsWordByte(text[i])) {
            out += text[i];
            replacing = false;
        } else {
            if (!replacing)
                out += '_';
            replacing = true;
        }
    }
    return out;
}
