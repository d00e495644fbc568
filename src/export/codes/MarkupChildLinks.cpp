/*
 * Walks the note's children twice over the same test: Eval stops at the first exportable one,
 * ExportValue links them all.
 */
#include "export/codes/MarkupChildLinks.h"

#include "export/ExportTemplate.h"
#include "model/Node.h"

bool MarkupChildLinks::Eval(const Node* node, const ExportTemplate*) {
    for (const Node* c = node != nullptr ? node->Son() : nullptr; c != nullptr; c = c->Brother())
        if (c->CanBeExported())
            return true;
    return false;
}

std::string MarkupChildLinks::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr || node->Son() == nullptr)
        return {};
    // Written even when no child can be exported, though Eval is then false.
    std::string list = EvaluateArgument(Prefix(node), node, tmpl);
    const std::string itemPrefix = ItemPrefix(node);
    const std::string itemSuffix = ItemSuffix(node);
    // The item texts are evaluated again for each child, but with the parent as the note.
    for (const Node* c = node->Son(); c != nullptr; c = c->Brother())
        if (c->CanBeExported())
            list += EvaluateArgument(itemPrefix, node, tmpl) +
                    Anchor(tmpl->URLFor(c, node), c, node, tmpl) +
                    EvaluateArgument(itemSuffix, node, tmpl);
    return list + EvaluateArgument(Suffix(node), node, tmpl);
}
