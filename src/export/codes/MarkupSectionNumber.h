#pragma once
// ^sectionnumber^, ^sectionnumber(designator)^: a note's place in the outline, such as 2.3.

#include "export/codes/MarkupNodeRelative.h"

class MarkupSectionNumber : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
