#pragma once
// ^endif^: ends a condition's last clause; it writes nothing.

#include "export/MarkupExportElement.h"

class MarkupEndif : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    std::string ExportValue(const Node*, const ExportTemplate*) override { return {}; }
    bool IsEndif() const override { return true; }
};
