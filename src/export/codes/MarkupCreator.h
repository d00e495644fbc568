#pragma once
// ^creator^, ^creator(designator)^: the creator name of a note's identity, made safe for HTML.

#include "export/codes/MarkupNodeRelative.h"

class MarkupCreator : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
