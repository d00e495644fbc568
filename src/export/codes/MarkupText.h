#pragma once
// ^text^, ^text(designator, limit, plain)^: a note's text, whole or cut after a number of
// words, as HTML made from its styled text or as plain text.

#include "export/codes/MarkupNodeRelative.h"

#include <string>

class MarkupText : public MarkupNodeRelative {
public:
    MarkupText(const std::string& name, const std::string& arguments);

    int Type() const override { return kText; }
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

    // The number of leading UTF-16 units of the text that the cut after limit words keeps;
    // 0 when the element has no limit. A character is never cut in two.
    virtual long FindFirstWordsOf(const std::u16string& text, int limit) const;
    virtual bool IsWordDelimiter(char16_t c, bool inDelimiter) const;

    bool IsPlain() const { return mPlain; }
    int WordLimit() const { return mWordLimit; }

protected:
    static bool IsSpace(char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

private:
    bool mPlain = false;
    int mWordLimit = 0;
};
