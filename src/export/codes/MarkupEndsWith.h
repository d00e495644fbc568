#pragma once
// ^endswith(a, b)^: whether value a ends with value b, quotes and all.

#include "export/codes/MarkupWithArgumentList.h"

class MarkupEndsWith : public MarkupWithArgumentList {
public:
    using MarkupWithArgumentList::MarkupWithArgumentList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
