#pragma once
// ^directory^, ^directory(designator)^: the folder part of the designated note's path, up to
// and including its last "/"; empty for a page at the top of the export folder.

#include "export/codes/MarkupNodeRelative.h"

class MarkupDirectory : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
