#pragma once
// ^version^, ^version(major)^, ^version(minor)^: the application's version.

#include "export/MarkupExportElement.h"

class MarkupVersion : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
