/*
 * Finds the largest value of the attribute in the chosen group and keeps it in mValue.
 */
#include "export/codes/MarkupMax.h"

#include "model/Node.h"
#include "model/NodeVector.h"

#include <algorithm>

double MarkupMax::Compute(const Node* node, const ExportTemplate*) {
    const ConstNodeVector group = Choose(node);
    if (OwnValue(node, group))
        return mValue;
    if (group.empty())
        return mValue = 0.0;
    // Starting from the first value instead of 0 keeps negative groups right: -5 and -2 give -2.
    double most = group[0]->GetDouble(mAttribute);
    for (int i = 1; i < group.size(); ++i)
        most = std::max(most, group[i]->GetDouble(mAttribute));
    return mValue = most;
}
