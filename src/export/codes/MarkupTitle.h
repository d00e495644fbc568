#pragma once
// ^title^, ^title(designator)^: a note's name, made safe for HTML.

#include "export/codes/MarkupNodeRelative.h"

class MarkupTitle : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
