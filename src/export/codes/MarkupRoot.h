#pragma once
// ^root^, ^root(designator)^: the way back to the top of the export: the root path the page
// set, else one "../" for every container above the note being exported (or the designated
// note) below the root.

#include "export/codes/MarkupPath.h"

class MarkupRoot : public MarkupPath {
public:
    using MarkupPath::MarkupPath;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
