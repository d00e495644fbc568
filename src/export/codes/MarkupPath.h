#pragma once
// ^path^, ^path(designator)^: the designated note's page as a path inside the export folder,
// in the form URLs use («A/A1.html»).

#include "export/codes/MarkupNodeRelative.h"

class MarkupPath : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
