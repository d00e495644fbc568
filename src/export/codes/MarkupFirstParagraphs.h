#pragma once
// ^paragraphs^: as ^text^, the limit counting paragraphs.

#include "export/codes/MarkupText.h"

class MarkupFirstParagraphs : public MarkupText {
public:
    using MarkupText::MarkupText;

    // Inside a paragraph only line ends delimit; a run of delimiters goes on over white space.
    bool IsWordDelimiter(char16_t c, bool inDelimiter) const override {
        return c == 13 || c == 10 || (inDelimiter && IsSpace(c));
    }
};
