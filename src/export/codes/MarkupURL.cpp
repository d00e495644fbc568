/*
 * Asks the template for the designated note's URL relative to the template's current note.
 */
#include "export/codes/MarkupURL.h"

#include "export/ExportTemplate.h"

std::string MarkupURL::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    return tmpl->URLFor(GetNode(node, tmpl, false), GetCurrentNode(tmpl));
}
