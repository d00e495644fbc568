#pragma once
// A code whose arguments are each a template fragment, evaluated when the code is; it writes
// a truth word.

#include "export/MarkupExportElement.h"

class MarkupWithArgumentList : public MarkupExportElement {
public:
    MarkupWithArgumentList(const std::string& name, const std::string& arguments);
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
