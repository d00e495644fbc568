#pragma once
// ^action(statements)^: applies the statements to the note and writes nothing.

#include "export/MarkupExportElement.h"

class MarkupAction : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
