#pragma once
// ^equal(a, b)^: whether the two values, each unquoted, are the same bytes.

#include "export/codes/MarkupWithArgumentList.h"

class MarkupEqual : public MarkupWithArgumentList {
public:
    using MarkupWithArgumentList::MarkupWithArgumentList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
