#pragma once
// ^file^, ^file(designator)^: the bare file name of the designated note's page.

#include "export/codes/MarkupNodeRelative.h"

class MarkupFileName : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
