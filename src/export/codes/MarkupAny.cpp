#include "export/codes/MarkupAny.h"

#include "model/NodeVector.h"

bool MarkupAny::Eval(const Node* node, const ExportTemplate*) {
    const ConstNodeVector group = Choose(node);
    bool result = false;
    if (EmptyGroup(node, group, result))
        return result;
    for (int i = 0; i < group.size(); ++i)
        if (Passes(group[i]))
            return true;
    return false;
}
