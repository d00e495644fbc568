/*
 * Resolves the first argument to the note that subclasses work on; Eval is true when there is one.
 */
#include "export/codes/MarkupNodeRelative.h"

Node* MarkupNodeRelative::GetNode(const Node* node, const ExportTemplate* tmpl, bool strict) const {
    if (node == nullptr || mArguments.empty())
        return const_cast<Node*>(node);
    return GetNodeNamed(node, mItems.at(0), tmpl, strict);
}

bool MarkupNodeRelative::Eval(const Node* node, const ExportTemplate* tmpl) {
    return GetNode(node, tmpl, false) != nullptr;
}
