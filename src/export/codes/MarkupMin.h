#pragma once
// ^min(group, attribute)^: the smallest of the group's numbers; a date attribute's
// never does not count as the earliest date.

#include "export/codes/MarkupGroupNumeric.h"

class MarkupMin : public MarkupGroupNumeric {
public:
    using MarkupGroupNumeric::MarkupGroupNumeric;
    double Compute(const Node* node, const ExportTemplate* tmpl) override;
};
