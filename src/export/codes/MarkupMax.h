#pragma once
// ^max(group, attribute)^: the largest of the group's numbers.

#include "export/codes/MarkupGroupNumeric.h"

class MarkupMax : public MarkupGroupNumeric {
public:
    using MarkupGroupNumeric::MarkupGroupNumeric;
    double Compute(const Node* node, const ExportTemplate* tmpl) override;
};
