/*
 * Writes the host that the template gives for the designated note, and nothing without a template
 * or such a note; the condition tests that same text.
 */
#include "export/codes/MarkupHost.h"

#include "export/ExportTemplate.h"

bool MarkupHost::Eval(const Node* node, const ExportTemplate* tmpl) {
    return !ExportValue(node, tmpl).empty();
}

std::string MarkupHost::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (tmpl == nullptr)
        return {};
    const Node* designated = GetNode(node, tmpl, false);
    return designated != nullptr ? tmpl->HostFor(designated) : std::string();
}
