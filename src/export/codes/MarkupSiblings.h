#pragma once
// ^siblings^: the exportable children of the current note's parent, each a link but the
// current note, which stands in its place as plain text. The item texts are evaluated for
// each sibling in turn, the list prefix and suffix for the current note.

#include "export/codes/MarkupList.h"

class MarkupSiblings : public MarkupList {
public:
    using MarkupList::MarkupList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
