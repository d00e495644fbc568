/*
 * Reads one attribute of the current note as a boolean, as formatted text or as a number taken
 * from its date value.
 */
#include "export/codes/MarkupGetAttribute.h"

#include "foundation/STime.h"
#include "model/Node.h"

MarkupGetAttribute::MarkupGetAttribute(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    // A single item leaves the whole argument text as the attribute name and keeps the default
    // format. With two or more, the second is unquoted and becomes the format.
    if (mItems.size() < 2) {
        mAttribute = mArguments;
    } else {
        mAttribute = mItems.at(0);
        mFormat = TrimQuotes(mItems.at(1));
    }
}

bool MarkupGetAttribute::Eval(const Node* node, const ExportTemplate*) {
    return node != nullptr && node->GetBoolean(mAttribute);
}

std::string MarkupGetAttribute::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr)
        return {};
    return TextFilter(node->GetExportString(mAttribute, mFormat), node, tmpl);
}

long MarkupGetAttribute::AsNumber(const Node* node, const ExportTemplate*) const {
    return node ? static_cast<long>(STime(node->GetDate(mAttribute)).GetNew()) : 0;
}
