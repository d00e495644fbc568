/*
 * Compares two arguments, unquoting each after its evaluation, so "red" in quotes equals a bare
 * red; fewer than two give false.
 */
#include "export/codes/MarkupEqual.h"

bool MarkupEqual::Eval(const Node* node, const ExportTemplate* tmpl) {
    return mChildren.size() >= 2 && TrimQuotes(mChildren[0]->ExportValue(node, tmpl)) ==
                                        TrimQuotes(mChildren[1]->ExportValue(node, tmpl));
}
