#include "export/codes/MarkupRoot.h"

#include "export/ExportTemplate.h"
#include "model/Node.h"

std::string MarkupRoot::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (tmpl == nullptr)
        return {};
    std::string root = tmpl->RootPath();
    if (!root.empty())
        return root;
    // Without an argument the levels are those of the page, not of a note included in it.
    const Node* from = mItems.empty() ? GetCurrentNode(tmpl) : GetNode(node, tmpl, false);
    if (from == nullptr)
        return {};
    for (const Node* up = from->Father(); up != nullptr && !up->IsRoot(); up = up->Father())
        root += "../";
    return root;
}
