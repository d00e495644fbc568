/*
 * Keeps the group's size in mValue and returns it.
 */
#include "export/codes/MarkupCount.h"

#include "model/NodeVector.h"

double MarkupCount::Compute(const Node* node, const ExportTemplate*) {
    return mValue = Choose(node).size();
}
