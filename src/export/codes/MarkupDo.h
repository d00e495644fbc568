#pragma once
// ^do(macro, arguments...)^: the document's macro expanded with the arguments, its caret
// codes evaluated for the note.

#include "export/MarkupExportElement.h"

class MarkupDo : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
