/*
 * Finds the designated note, then reads the attribute from it in the same three forms as
 * MarkupGetAttribute. The designator is resolved anew on each call, so one code can lead to
 * different notes as the current note changes.
 */
#include "export/codes/MarkupGetAttributeFrom.h"

#include "foundation/STime.h"
#include "model/Node.h"

MarkupGetAttributeFrom::MarkupGetAttributeFrom(const std::string& name,
                                               const std::string& arguments)
    : MarkupNodeRelative(name, arguments) {
    // Without arguments the designator and the attribute stay empty and the default format stands.
    if (mArguments.empty())
        return;
    mDesignator = TrimQuotes(mItems.at(0));
    mAttribute = mItems.at(1);
    if (mItems.size() >= 3)
        mFormat = TrimQuotes(mItems.at(2));
}

Node* MarkupGetAttributeFrom::Designated(const Node* node, const ExportTemplate* tmpl) const {
    return GetNodeNamed(node, mDesignator, tmpl, true);
}

bool MarkupGetAttributeFrom::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = Designated(node, tmpl);
    return designated != nullptr && designated->GetBoolean(mAttribute);
}

std::string MarkupGetAttributeFrom::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = Designated(node, tmpl);
    if (designated == nullptr)
        return {};
    // The text filter gets the designated note as its context, not the current one.
    return TextFilter(designated->GetExportString(mAttribute, mFormat), designated, tmpl);
}

long MarkupGetAttributeFrom::AsNumber(const Node* node, const ExportTemplate* tmpl) const {
    const Node* designated = Designated(node, tmpl);
    // 0 stands for a designator that names no note.
    return designated ? static_cast<long>(STime(designated->GetDate(mAttribute)).GetNew()) : 0;
}
