/*
 * Climbs from the note to the top, then writes links to the exportable containers in reverse order
 * of the climb.
 */
#include "export/codes/MarkupAncestors.h"

#include "export/ExportTemplate.h"
#include "model/Node.h"

#include <vector>

bool MarkupAncestors::Eval(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr || !tmpl->HasChildLinks())
        return false;
    const Node* original = node->Original();
    // A note directly under the root has no container to list, so it gives false.
    return !original->IsRoot() && original->Father() != nullptr && !original->Father()->IsRoot();
}

std::string MarkupAncestors::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    std::vector<const Node*> above;
    // For C inside B inside A this collects B, then A; the reverse loop below writes A first. The
    // root is left out.
    for (const Node* up = node->Father(); up != nullptr && !up->IsRoot(); up = up->Father())
        above.push_back(up);
    std::string list = Prefix(node);
    const std::string itemPrefix = ItemPrefix(node);
    const std::string itemSuffix = ItemSuffix(node);
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if ((*it)->CanBeExported())
            list += itemPrefix + Anchor(tmpl->URLFor(*it, node), *it, node, tmpl) + itemSuffix;
    return list + Suffix(node);
}
