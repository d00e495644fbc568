#pragma once
// ^ancestors^: links to the containers above the current note, the top one first; the four
// list texts are written as they stand, without evaluating them.

#include "export/codes/MarkupList.h"

class MarkupAncestors : public MarkupList {
public:
    using MarkupList::MarkupList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
