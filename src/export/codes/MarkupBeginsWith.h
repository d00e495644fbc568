#pragma once
// ^beginswith(a, b)^: whether value a begins with value b, quotes and all.

#include "export/codes/MarkupWithArgumentList.h"

class MarkupBeginsWith : public MarkupWithArgumentList {
public:
    using MarkupWithArgumentList::MarkupWithArgumentList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
