#pragma once
// ^value(expression)^: the expression's value for the note, as the language gives it.

#include "export/MarkupExportElement.h"

class MarkupValue : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
