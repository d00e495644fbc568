#pragma once
// ^childlinks^: links to the exportable children of the current note; nothing at all for a
// note without children. The list texts are evaluated for the current note.

#include "export/codes/MarkupList.h"

class MarkupChildLinks : public MarkupList {
public:
    using MarkupList::MarkupList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
