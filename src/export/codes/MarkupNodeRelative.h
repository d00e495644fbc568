#pragma once
// A code whose first argument, when given, designates the note it speaks of.

#include "export/MarkupExportElement.h"

class MarkupNodeRelative : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;

    // The note itself without a note or an argument, else the note the first item designates.
    virtual Node* GetNode(const Node* node, const ExportTemplate* tmpl, bool strict) const;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
