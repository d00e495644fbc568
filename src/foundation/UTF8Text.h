#pragma once
// Counting and cutting UTF-8 text by characters, never splitting one; and making sure a text
// is one an XML document can hold.

#include <cstddef>
#include <string>

class UTF8Text {
public:
    // The number of characters; a byte that begins no valid sequence counts as one.
    static std::size_t Length(const std::string& text);
    // The first `count` characters.
    static std::string Prefix(const std::string& text, std::size_t count);
    // Whether every byte belongs to a well-formed sequence.
    static bool IsValid(const std::string& text);
    // The UTF-16 code units of the text; a byte that begins no well-formed sequence stands
    // for itself, as Latin-1 would read it.
    static std::u16string ToUTF16(const std::string& text);

    // Whether the text is valid UTF-8 and holds only characters an XML 1.0 document may
    // (no controls but tab, line feed and return, no U+FFFE or U+FFFF).
    static bool IsXMLText(const std::string& text);
    // The text with each invalid UTF-8 sequence (its longest invalid start, as one) and
    // each character XML cannot hold replaced by U+FFFD; every valid character stays.
    static std::string ToXMLText(const std::string& text);
};
