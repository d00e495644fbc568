#pragma once
// ^sum(group, attribute)^: the total of the group's numbers (the note's own with
// an empty group).

#include "export/codes/MarkupGroupNumeric.h"

class MarkupSum : public MarkupGroupNumeric {
public:
    using MarkupGroupNumeric::MarkupGroupNumeric;
    double Compute(const Node* node, const ExportTemplate* tmpl) override;
};
