/*
 * Finds the smallest value of the attribute in the chosen group, passing over zeros when the
 * attribute is a date.
 */
#include "export/codes/MarkupMin.h"

#include "model/Attribute.h"
#include "model/Node.h"
#include "model/NodeVector.h"

#include <optional>

double MarkupMin::Compute(const Node* node, const ExportTemplate*) {
    const ConstNodeVector group = Choose(node);
    if (OwnValue(node, group))
        return mValue;
    if (group.empty())
        return mValue = 0.0;
    // The type is read once, from the current note, and applied to the whole group.
    const Attribute* attribute = node->GetAttribute(mAttribute);
    const bool dates = attribute != nullptr && attribute->GetType() == Attribute::kDateType;
    // Stays empty until a value counts, so dates 0, 7 and 5 give 5, while a group of zero dates
    // ends as 0.
    std::optional<double> least;
    for (int i = 0; i < group.size(); ++i) {
        const double value = group[i]->GetDouble(mAttribute);
        if (dates && value == 0.0)
            continue;
        if (!least || value < *least)
            least = value;
    }
    return mValue = least.value_or(0.0);
}
