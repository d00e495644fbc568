#pragma once
// ^indent^, ^indent(text, depth)^: the text repeated as often as the depth expression says
// for the note (0 to 100); a tab for each outline level below the top by default.

#include "export/MarkupExportElement.h"

class MarkupIndent : public MarkupExportElement {
public:
    MarkupIndent(const std::string& name, const std::string& arguments);
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

    static constexpr long kDeepest = 100;

private:
    std::string mIndent = "\t";
    std::string mDepth = "$OutlineDepth-1";
};
