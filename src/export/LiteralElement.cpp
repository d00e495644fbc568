/*
 * Judges a template's literal text as a condition by trying meanings in a fixed order: an
 * attribute of the note, then a valid query, then plain text that is not blank. Without a note
 * only the last applies.
 */
#include "export/LiteralElement.h"

#include "language/AgentQuery.h"
#include "model/Node.h"

#include <algorithm>
#include <cctype>
#include <vector>

bool LiteralElement::Eval(const Node* node, const ExportTemplate*) {
    if (node != nullptr && node->HasAttribute(mText))
        return node->GetBoolean(mText);
    if (mText.empty())
        return false;
    if (node != nullptr) {
        try {
            AgentQuery query(node->GetHypertext(), nullptr, mText, true);
            if (query.IsValid()) {
                std::vector<std::string> groups;
                return query.Eval(node, groups);
            }
        } catch (...) {
            // A text that is no query is judged as text.
        }
    }
    // Bytes above 127 count as text without asking isspace, whose answer for them depends on the
    // locale.
    return std::any_of(mText.begin(), mText.end(),
                       [](unsigned char c) { return c > 127 || !std::isspace(c); });
}

int LiteralElement::Export(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
                           AbstractHTMLView* view) {
    return WriteValue(out, node, tmpl, view);
}
