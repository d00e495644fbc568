/*
 * Yields the text of a designated note, cut after a word limit if one is set, either through the
 * template's markup conversion or as plain text. The constructor settles the limit and the plain
 * flag; ExportValue turns the text into UTF-16, has FindFirstWordsOf measure the cut in those
 * units and picks the output path.
 */
#include "export/codes/MarkupText.h"

#include "export/ExportTemplate.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/UTF8Text.h"
#include "foundation/UnicodeString.h"
#include "model/Node.h"

#include <cstdlib>

MarkupText::MarkupText(const std::string& name, const std::string& arguments)
    : MarkupNodeRelative(name, arguments) {
    // ^text(20;plain)^ stands for ^text(this,20,plain)^.
    if (mItems.size() == 1 && !mItems.at(0).empty() && mItems.at(0)[0] >= '0' &&
        mItems.at(0)[0] <= '9') {
        const std::string first = mItems.at(0);
        // A lone "20" becomes the items "this" and "20", so the limit stands at index 1 in either
        // form.
        mItems.Add(first, ';');
        mItems[0] = "this";
    }
    // An argument with no leading number gives 0, which means no limit.
    if (mItems.size() >= 2)
        mWordLimit = int(std::strtol(mItems.at(1).c_str(), nullptr, 10));
    mPlain = mItems.Has("plain");
}

bool MarkupText::IsWordDelimiter(char16_t c, bool) const { return IsSpace(c); }

// With limit 2, "one two three" is cut at 7: the start of "three" brings remaining to 0, and the
// cut falls after index 6, the last unit of the same kind as the one before it.
long MarkupText::FindFirstWordsOf(const std::u16string& text, int limit) const {
    if (mWordLimit < 1 || text.empty())
        return 0;
    bool inDelimiter = IsWordDelimiter(text[0], true);
    std::size_t lastSteady = 0;
    int remaining = limit;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool d = IsWordDelimiter(text[i], inDelimiter);
        if (d == inDelimiter) {
            lastSteady = i;
            continue;
        }
        inDelimiter = d;
        if (!d && --remaining < 1) {
            std::size_t cut = lastSteady + 1;
            // Never between the halves of a character.
            if (cut < text.size() && text[cut] >= 0xDC00 && text[cut] <= 0xDFFF)
                ++cut;
            return long(cut);
        }
    }
    return long(text.size());
}

bool MarkupText::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    return designated != nullptr && !designated->GetText().empty();
}

std::string MarkupText::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr)
        return tmpl ? tmpl->DoTextMarkup(nullptr, 0) : std::string();
    const Node* note = GetNode(node, tmpl, false);
    if (note == nullptr)
        return std::string();
    // Checked before any conversion, so a note that includes its own text yields this message
    // instead of recursing.
    if (tmpl != nullptr && tmpl->ExportingTextFrom(note))
        return "<^text(" + node->Name() + "," + tmpl->GetName() +
               "):: text tries to include itself >";
    // A template, or a note whose HTMLMarkupText reads false, takes the plain path even without
    // the plain argument.
    const bool keptFromMarkup =
        (note->HasAttribute("HTMLMarkupText") && !note->GetBoolean("HTMLMarkupText")) ||
        note->IsTemplate();
    const std::u16string text = UTF8Text::ToUTF16(note->GetText());
    const long cut = mWordLimit != 0 ? FindFirstWordsOf(text, mWordLimit) : 0;
    if (!mPlain && !keptFromMarkup) {
        if (mWordLimit == 0)
            return tmpl ? tmpl->DoTextMarkup(note, 0) : std::string();
        if (tmpl != nullptr)
            return tmpl->DoTextMarkup(note, cut);
        return HTMLMarkup::UTF8(text, 0, cut);
    }
    const std::string plain = mWordLimit != 0 ? HTMLMarkup::UTF8(text, 0, cut) : note->GetText();
    if (tmpl != nullptr)
        return tmpl->EntityFilter(plain, keptFromMarkup);
    return UnicodeString::MacRomanFromUTF8(plain);
}
