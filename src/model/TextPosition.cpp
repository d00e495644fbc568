/*
 * Walks UTF-8 text from its start, one character at a time, adding up bytes and positions
 * together. CharacterSize decides where each character ends, and the conversions both rely on it,
 * so they agree on malformed text too. Each conversion costs time in proportion to the distance
 * walked.
 */
#include "model/TextPosition.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Positions a character of that many bytes takes.
long Units(std::size_t bytes) { return bytes == 4 ? 2 : 1; }

} // namespace

std::size_t TextPosition::CharacterSize(const std::string& text, std::size_t byte) {
    if (byte >= text.size())
        return 0;
    const auto c = static_cast<unsigned char>(text[byte]);
    std::size_t n;
    // Narrowed below for lead bytes where the full range would admit overlong forms, surrogates or
    // values above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (c < 0x80)
        return 1;
    else if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else
        return 1;
    // The text ends inside the sequence, so the lead byte stands alone. The subtraction cannot
    // wrap, as byte is below the size here.
    if (text.size() - byte < n)
        return 1;
    const auto second = static_cast<unsigned char>(text[byte + 1]);
    if (second < low || second > high)
        return 1;
    for (std::size_t i = 2; i < n; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[byte + i])))
            return 1;
    return n;
}

long TextPosition::Count(const std::string& text) { return FromByte(text, text.size()); }

std::size_t TextPosition::ToByte(const std::string& text, long position) {
    std::size_t byte = 0;
    long at = 0;
    while (byte < text.size()) {
        const std::size_t n = CharacterSize(text, byte);
        // With "a" and a four-byte character, position 2 falls inside the pair: 1 + 2 exceeds 2,
        // so the answer is byte 1.
        if (at + Units(n) > position)
            break;
        at += Units(n);
        byte += n;
    }
    return byte;
}

long TextPosition::FromByte(const std::string& text, std::size_t byte) {
    std::size_t at = 0;
    long position = 0;
    while (at < text.size()) {
        const std::size_t n = CharacterSize(text, at);
        // In the same text byte 3 gives position 1, and byte 5, the end, gives 3.
        if (at + n > byte)
            break;
        at += n;
        position += Units(n);
    }
    return position;
}
