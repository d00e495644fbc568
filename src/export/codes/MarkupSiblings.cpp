/*
 * Lists the exportable children of the note's father in sibling order, with the current note as a
 * plain name and the others as links.
 */
#include "export/codes/MarkupSiblings.h"

#include "export/ExportTemplate.h"
#include "model/Node.h"

bool MarkupSiblings::Eval(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr || !tmpl->HasChildLinks())
        return false;
    const Node* original = node->Original();
    const Node* parent = original->Father();
    // A first child that differs from the last means at least two children, so no count is needed.
    // An only child gives false.
    return parent != nullptr && !original->IsRoot() && parent->Son() != parent->YoungestSon();
}

std::string MarkupSiblings::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr || node->Father() == nullptr)
        return {};
    std::string list = EvaluateArgument(Prefix(node), node, tmpl);
    const std::string itemPrefix = ItemPrefix(node);
    const std::string itemSuffix = ItemSuffix(node);
    for (const Node* s = node->Father()->Son(); s != nullptr; s = s->Brother()) {
        if (!s->CanBeExported())
            continue;
        // The item texts are evaluated for the sibling, while the list's own prefix and suffix are
        // evaluated for the current note.
        list += EvaluateArgument(itemPrefix, s, tmpl);
        const std::string name = TextFilter(s->Name(), node, tmpl);
        // Comparing originals leaves an alias of the current note unlinked too, when one stands
        // among its siblings.
        if (s->Original() == node->Original())
            list += name;
        else
            list += OpeningTag(tmpl->URLFor(s, node)) + name + "</a>";
        list += EvaluateArgument(itemSuffix, s, tmpl);
    }
    return list + EvaluateArgument(Suffix(node), node, tmpl);
}
