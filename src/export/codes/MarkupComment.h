#pragma once
// ^comment(text)^: the raw argument text as an HTML comment.

#include "export/MarkupExportElement.h"

class MarkupComment : public MarkupExportElement {
public:
    using MarkupExportElement::MarkupExportElement;
    std::string ExportValue(const Node*, const ExportTemplate*) override {
        return "<!-- " + mArguments + " -->";
    }
};
