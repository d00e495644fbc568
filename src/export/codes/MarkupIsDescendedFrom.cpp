/*
 * Resolves the evaluated argument to a note and asks whether the current note descends from it.
 */
#include "export/codes/MarkupIsDescendedFrom.h"

#include "model/Node.h"

bool MarkupIsDescendedFrom::Eval(const Node* node, const ExportTemplate* tmpl) {
    if (mChildren.empty() || node == nullptr)
        return false;
    const Node* ancestor = GetNodeNamed(node, mChildren[0]->ExportValue(node, tmpl), tmpl, true);
    if (ancestor == nullptr)
        return false;
    // Either side may be an alias, so up to four pairs are tried and the first match decides.
    for (const Node* inner : {node, node->Original()})
        for (const Node* outer : {ancestor, ancestor->Original()})
            if (inner->IsDescendedFrom(outer))
                return true;
    return false;
}
