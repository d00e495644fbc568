#pragma once
// ^exists(x)^: "true" when the note has children or links of the kind named, when x
// designates a note, or when x is a boolean attribute the note holds true.

#include "export/codes/MarkupNodeRelative.h"

class MarkupExists : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
