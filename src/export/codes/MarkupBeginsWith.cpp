/*
 * Compares the two evaluated values; an empty second value matches every text.
 */
#include "export/codes/MarkupBeginsWith.h"

bool MarkupBeginsWith::Eval(const Node* node, const ExportTemplate* tmpl) {
    return mChildren.size() >= 2 &&
           mChildren[0]->ExportValue(node, tmpl).starts_with(mChildren[1]->ExportValue(node, tmpl));
}
