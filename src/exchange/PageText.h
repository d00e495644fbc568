#pragma once
// The bytes of a fetched page as UTF-8: by the answer's declared charset, else the page's own
// XML declaration or meta charset, else as UTF-8 when they are valid, else Windows-1252.
// A label of Latin-1 or ASCII is read as Windows-1252, which such pages hold in practice.

#include <string>

class PageText {
public:
    static std::string ToUTF8(const std::string& bytes, const std::string& contentType);
    // Every byte that begins no valid UTF-8 sequence read as Windows-1252; valid ones stay.
    static std::string RepairUTF8(const std::string& text);
    // The charset a Content-Type names, lower-cased; empty when it names none.
    static std::string CharsetOf(const std::string& contentType);
    // The charset the page declares in its first bytes, lower-cased; empty when none.
    static std::string DeclaredCharset(const std::string& bytes);
};
