#pragma once
// Counting and cutting UTF-8 text by characters, never splitting one.

#include <cstddef>
#include <string>

class UTF8Text {
public:
    // The number of characters; a byte that begins no valid sequence counts as one.
    static std::size_t Length(const std::string& text);
    // The first `count` characters.
    static std::string Prefix(const std::string& text, std::size_t count);
};
