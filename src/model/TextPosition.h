#pragma once
// Text positions of a note's text. The model holds the text as UTF-8, while positions (style
// run starts, picture positions, strike spans, link anchors) count UTF-16 code units, as the
// text engine does; every conversion between the two goes through here.
//
// A character outside the Basic Multilingual Plane is two positions. A byte that does not
// begin a well-formed UTF-8 sequence counts as one character of one position, so that any
// bytes have positions.

#include <cstddef>
#include <string>

class TextPosition {
public:
    // The number of positions in the text.
    static long Count(const std::string& text);
    // The byte offset at which a position lies: 0 for a negative position, the text's size
    // at or past its end; a position inside a character lies at that character's start.
    static std::size_t ToByte(const std::string& text, long position);
    // The position of a byte offset; a byte inside a character has the character's position.
    static long FromByte(const std::string& text, std::size_t byte);
    // The bytes of the character that begins at the offset: 1 to 4; 0 at or past the end.
    static std::size_t CharacterSize(const std::string& text, std::size_t byte);
};
