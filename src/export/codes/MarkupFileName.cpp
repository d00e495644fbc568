/*
 * Asks the template for the file name of the designated note, and writes nothing without a note or
 * a template.
 */
#include "export/codes/MarkupFileName.h"

#include "export/ExportTemplate.h"

std::string MarkupFileName::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    return tmpl->NameOfFile(GetNode(node, tmpl, false));
}
