/*
 * Finds the notes most like a designated one through its Lynx profile and writes them as a list of
 * links. The constructor reads the count and the list texts once; Eval and ExportValue look up the
 * designated note afresh.
 */
#include "export/codes/MarkupSimilar.h"

#include "export/ExportTemplate.h"
#include "export/codes/LeadingInteger.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/Parser.h"
#include "language/Lynx.h"
#include "model/Node.h"
#include "model/NodeVector.h"

MarkupSimilar::MarkupSimilar(const std::string& name, const std::string& arguments)
    : MarkupNodeRelative(name, arguments) {
    // A count that does not start with a number becomes 0; with no count given, mCount keeps its
    // 1.
    if (mItems.size() > 1)
        mCount = LeadingInteger(Parser::TrimQuotes(mItems.at(1))).value_or(0);
    std::string* const texts[] = {&mPrefix, &mItemPrefix, &mItemSuffix, &mSuffix};
    // Item 2 becomes the prefix and so on up to item 5, the suffix; a text not given keeps its
    // default.
    for (int i = 2; i < mItems.size() && i < 6; ++i)
        *texts[i - 2] = Parser::TrimQuotes(mItems.at(i));
}

bool MarkupSimilar::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = node ? GetNode(node, tmpl, false) : nullptr;
    const Lynx* profile = designated ? designated->GetLynx() : nullptr;
    return profile != nullptr && !profile->MostSimilarTo(designated, mCount, false).empty();
}

std::string MarkupSimilar::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = node && tmpl ? GetNode(node, tmpl, false) : nullptr;
    if (designated == nullptr)
        return {};
    const Lynx* profile = designated->GetLynx();
    // A note without a profile still gets prefix and suffix, so the defaults yield "<ul></ul>".
    const NodeVector similar =
        profile ? profile->MostSimilarTo(designated, mCount, true) : NodeVector();
    std::string out = EvaluateArgument(mPrefix, node, tmpl);
    for (int i = 0; i < similar.size(); ++i) {
        const Node* s = similar[i];
        // The item texts are evaluated for the current note, not for the similar one.
        out += EvaluateArgument(mItemPrefix, node, tmpl);
        out += "<a href=\"" + HTMLMarkup::AttributeValue(tmpl->URLFor(s, node)) + "\" >";
        out += TextFilter(s->Name(), node, tmpl);
        out += "</a>";
        out += EvaluateArgument(mItemSuffix, node, tmpl);
    }
    return out + EvaluateArgument(mSuffix, node, tmpl);
}
