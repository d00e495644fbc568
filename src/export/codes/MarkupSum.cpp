/*
 * Adds up one attribute over the notes that Choose picks, unless OwnValue has settled the result
 * in mValue already. The sum is kept in mValue too.
 */
#include "export/codes/MarkupSum.h"

#include "model/Node.h"
#include "model/NodeVector.h"

double MarkupSum::Compute(const Node* node, const ExportTemplate*) {
    const ConstNodeVector group = Choose(node);
    if (OwnValue(node, group))
        return mValue;
    double sum = 0.0;
    for (int i = 0; i < group.size(); ++i)
        sum += group[i]->GetDouble(mAttribute);
    return mValue = sum;
}
