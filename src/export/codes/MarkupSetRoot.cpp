/*
 * Passes the path to the template when the code is exported, not when it is parsed, so its place
 * in the page matters.
 */
#include "export/codes/MarkupSetRoot.h"

#include "export/ExportTemplate.h"

MarkupSetRoot::MarkupSetRoot(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments), mRootPath(mItems.at(0)) {}

std::string MarkupSetRoot::ExportValue(const Node*, const ExportTemplate* tmpl) {
    if (tmpl != nullptr)
        tmpl->RootPath(mRootPath);
    return {};
}
