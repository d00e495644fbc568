/*
 * Lets OwnValue answer first; otherwise the first passing note ends the search, and an empty group
 * gives false.
 */
#include "export/codes/MarkupAny.h"

#include "model/NodeVector.h"

bool MarkupAny::Eval(const Node* node, const ExportTemplate*) {
    const ConstNodeVector group = Choose(node);
    if (const std::optional<bool> own = OwnValue(node, group))
        return *own;
    for (int i = 0; i < group.size(); ++i)
        if (Passes(group[i]))
            return true;
    return false;
}
