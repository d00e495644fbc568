#include "export/codes/MarkupLinkTo.h"

#include "export/ExportTemplate.h"
#include "export/markup/HTMLMarkup.h"
#include "model/Node.h"

std::string MarkupLinkTo::Evaluated(int index, const Node* node, const ExportTemplate* tmpl) const {
    if (mItems.size() <= index)
        return {};
    return EvaluateArgument(TrimQuotes(mItems.at(index)), node, tmpl);
}

std::string MarkupLinkTo::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr || mItems.empty())
        return {};
    const Node* target = GetNode(node, tmpl, false);
    if (target == nullptr)
        return {};
    // The template's own link text may hold markup; the note's name is text.
    const std::string given = Evaluated(1, node, tmpl);
    const std::string cssClass = Evaluated(2, node, tmpl);
    // The blanks around the class attribute are part of what pages have always been given.
    std::string link = "<a href=\"" +
                       HTMLMarkup::AttributeValue(tmpl->URLFor(target, GetCurrentNode(tmpl))) +
                       "\" ";
    if (!cssClass.empty())
        link += " class=\"" + HTMLMarkup::AttributeValue(cssClass) + "\" ";
    const std::string text =
        given.empty() ? TextFilter(target->Name(), node, tmpl) : EntityFilter(given, node, tmpl);
    return link + ">" + text + "</a>";
}
