#pragma once
// ^doctitle^: the title of the note's document, made safe for HTML.

#include "export/MarkupExportElement.h"

class MarkupDocumentTitle : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
