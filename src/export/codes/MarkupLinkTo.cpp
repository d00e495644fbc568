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
    std::string text = Evaluated(1, node, tmpl);
    if (text.empty())
        text = target->Name();
    const std::string cssClass = Evaluated(2, node, tmpl);
    // The blanks around the class attribute are part of what pages have always been given.
    std::string link = "<a href=\"" +
                       HTMLMarkup::AttributeValue(tmpl->URLFor(target, GetCurrentNode(tmpl))) +
                       "\" ";
    if (!cssClass.empty())
        link += " class=\"" + HTMLMarkup::AttributeValue(cssClass) + "\" ";
    return link + ">" + EntityFilter(text, node, tmpl) + "</a>";
}
