#pragma once
// The byte-by-byte encodings that templates and the expression language share: a text made
// safe for a URL, and a text made into an identifier. Only ASCII letters and digits count as
// such, under every locale; every byte from 128 up is encoded like punctuation.

#include <string>

class ByteEncoder {
public:
    // The bytes a URL keeps as they are: "*", "+", "-", ".", "/", the digits, ":", "?", "@",
    // the ASCII letters and "_".
    static bool IsURLSafe(unsigned char c);
    // Every other byte as "%" and two lower-case hexadecimal digits.
    static std::string URL(const std::string& text);
    // A name or value of a URL's query: every byte but the letters, digits, "-", ".", "_"
    // and "~" as "%" and two upper-case hexadecimal digits.
    static std::string QueryComponent(const std::string& text);
    // Letters, digits and "_" kept; a first digit after a "_"; each run of other bytes as
    // one "_" (a first byte that is neither takes the run that follows it). Empty for empty.
    static std::string Identifier(const std::string& text);
};
