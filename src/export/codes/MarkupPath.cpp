/*
 * Asks the template for the path of the designated note, or of the current note without an
 * argument.
 */
#include "export/codes/MarkupPath.h"

#include "export/ExportTemplate.h"

std::string MarkupPath::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    return tmpl->PathName(GetNode(node, tmpl, false));
}
