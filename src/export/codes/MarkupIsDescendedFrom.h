#pragma once
// ^isdescendedfrom(x)^: whether the note lies inside the note x designates (strictly), at
// any depth, or is that note, either of them taken as itself or as the note an alias
// stands for.

#include "export/codes/MarkupWithArgumentList.h"

class MarkupIsDescendedFrom : public MarkupWithArgumentList {
public:
    using MarkupWithArgumentList::MarkupWithArgumentList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
