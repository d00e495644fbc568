/*
 * Finds the designated note and leaves its time to GetTime; without a note the text is empty and
 * the number 0.
 */
#include "export/codes/MarkupDate.h"

#include "foundation/STime.h"

MarkupDate::MarkupDate(const std::string& name, const std::string& arguments)
    : MarkupNodeRelative(name, arguments) {
    // The first item is the designator; without a second the default format stands.
    if (mItems.size() >= 2)
        mFormat = TrimQuotes(mItems.at(1));
}

std::string MarkupDate::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* note = GetNode(node, tmpl, false);
    return note ? STime(GetTime(note)).AsExportString(mFormat) : std::string();
}

long MarkupDate::AsNumber(const Node* node, const ExportTemplate* tmpl) const {
    const Node* note = GetNode(node, tmpl, false);
    return note ? static_cast<long>(GetTime(note)) : 0;
}
