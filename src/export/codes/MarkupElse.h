#pragma once
// ^else^: ends a condition's true clause; it writes nothing.

#include "export/MarkupExportElement.h"

class MarkupElse : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    std::string ExportValue(const Node*, const ExportTemplate*) override { return {}; }
    bool IsElse() const override { return true; }
};
