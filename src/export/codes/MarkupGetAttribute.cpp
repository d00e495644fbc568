#include "export/codes/MarkupGetAttribute.h"

#include "foundation/STime.h"
#include "model/Attribute.h"
#include "model/Node.h"

MarkupGetAttribute::MarkupGetAttribute(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    if (mItems.size() < 2) {
        mAttribute = mArguments;
    } else {
        mAttribute = mItems.at(0);
        mFormat = TrimQuotes(mItems.at(1));
    }
}

const Attribute* MarkupGetAttribute::Definition(const Node* node) const {
    if (mDefinition == nullptr && node != nullptr)
        mDefinition = node->GetAttribute(mAttribute);
    return mDefinition;
}

bool MarkupGetAttribute::Eval(const Node* node, const ExportTemplate*) {
    if (node == nullptr)
        return false;
    const Attribute* a = Definition(node);
    return node->GetBoolean(a ? a->GetName() : mAttribute);
}

std::string MarkupGetAttribute::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr)
        return {};
    const Attribute* a = Definition(node);
    const std::string value =
        a ? node->GetExportString(a, mFormat) : node->GetExportString(mAttribute, mFormat);
    return EntityFilter(value, node, tmpl);
}

long MarkupGetAttribute::AsNumber(const Node* node, const ExportTemplate*) const {
    if (node == nullptr)
        return 0;
    const Attribute* a = Definition(node);
    return static_cast<long>(STime(node->GetDate(a ? a->GetName() : mAttribute)).GetLong());
}
