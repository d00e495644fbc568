/*
 * Looks for the current note among the direct children of the note its argument resolves to.
 */
#include "export/codes/MarkupIsInside.h"

#include "model/Node.h"

bool MarkupIsInside::Eval(const Node* node, const ExportTemplate* tmpl) {
    if (mChildren.empty() || node == nullptr)
        return false;
    const Node* container = GetNodeNamed(node, mChildren[0]->ExportValue(node, tmpl), tmpl, true);
    if (container == nullptr)
        return false;
    // Comparing originals lets an alias in the container match the note it stands for, or another
    // alias of it.
    const Node* original = node->Original();
    for (const Node* child = container->Son(); child != nullptr; child = child->Brother())
        if (child->Original() == original)
            return true;
    return false;
}
