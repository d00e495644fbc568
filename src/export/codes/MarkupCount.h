#pragma once
// ^count(group)^: how many notes the group holds.

#include "export/codes/MarkupGroupNumeric.h"

class MarkupCount : public MarkupGroupNumeric {
public:
    using MarkupGroupNumeric::MarkupGroupNumeric;
    double Compute(const Node* node, const ExportTemplate* tmpl) override;
};
