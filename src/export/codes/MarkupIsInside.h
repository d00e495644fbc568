#pragma once
// ^isinside(x)^: whether the note is a child of the note x designates (strictly), itself or
// through an alias; deeper notes do not count.

#include "export/codes/MarkupWithArgumentList.h"

class MarkupIsInside : public MarkupWithArgumentList {
public:
    using MarkupWithArgumentList::MarkupWithArgumentList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
