#pragma once
// A code whose whole argument text is one template fragment; it writes a truth word.

#include "export/MarkupExportElement.h"

class MarkupPredicate : public MarkupExportElement {
public:
    MarkupPredicate(const std::string& name, const std::string& arguments);
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
