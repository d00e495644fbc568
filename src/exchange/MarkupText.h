#pragma once
// HTML as plain text: its tags dropped and its character references decoded, for the texts
// that pages, feeds and weblogs send marked up.

#include <string>
#include <string_view>

class MarkupText {
public:
    // Each numeric reference ("&#38;", "&#xfc;") and each of HTML's named references
    // ("&eacute;", "&amp;") as its character in UTF-8; a reference to no character as U+FFFD;
    // an "&" that begins no reference stays.
    static std::string Decoded(std::string_view text);
    // The text without its tags and comments; a line break, or the end of a paragraph, a
    // division, a list item, a heading, a quotation, a preformatted block or a table row, as a
    // line feed. A "<" that begins no tag stays; a tag cut off at the end is dropped.
    static std::string Stripped(std::string_view text);
    // Stripped, then decoded, without the line feeds and blanks at its end.
    static std::string PlainText(std::string_view markup);
};
