#pragma once
// ^randomline^, ^randomline(designator)^: one line of a note's text, chosen at random.

#include "export/codes/MarkupNodeRelative.h"

class MarkupRandomLine : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;

    int Type() const override { return kText; }
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

private:
    char mSeparator = 13;
};
