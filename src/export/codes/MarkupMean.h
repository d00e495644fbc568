#pragma once
// ^mean(group, attribute)^: the average of the group's numbers.

#include "export/codes/MarkupGroupNumeric.h"

class MarkupMean : public MarkupGroupNumeric {
public:
    using MarkupGroupNumeric::MarkupGroupNumeric;
    double Compute(const Node* node, const ExportTemplate* tmpl) override;
};
