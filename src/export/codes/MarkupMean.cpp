/*
 * Averages the attribute over the chosen group and keeps the result in mValue.
 */
#include "export/codes/MarkupMean.h"

#include "model/Node.h"
#include "model/NodeVector.h"

double MarkupMean::Compute(const Node* node, const ExportTemplate*) {
    const ConstNodeVector group = Choose(node);
    if (OwnValue(node, group))
        return mValue;
    // Keeps the division below from running with a count of zero.
    if (group.empty())
        return mValue = 0.0;
    double sum = 0.0;
    for (int i = 0; i < group.size(); ++i)
        sum += group[i]->GetDouble(mAttribute);
    return mValue = sum / group.size();
}
