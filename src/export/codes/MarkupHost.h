#pragma once
// ^host^: the site address, the document's "ExportURL" ending in "/"; true for ^if^ when
// there is one.

#include "export/codes/MarkupNodeRelative.h"

class MarkupHost : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
