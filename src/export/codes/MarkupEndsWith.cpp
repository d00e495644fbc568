/*
 * Compares two evaluated arguments; fewer than two give false, and an empty second value matches
 * any first one.
 */
#include "export/codes/MarkupEndsWith.h"

bool MarkupEndsWith::Eval(const Node* node, const ExportTemplate* tmpl) {
    return mChildren.size() >= 2 &&
           mChildren[0]->ExportValue(node, tmpl).ends_with(mChildren[1]->ExportValue(node, tmpl));
}
