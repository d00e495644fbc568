#pragma once
// ^days(date, n)^: whether the date lies fewer than n days in the past (a date to come
// always does); a date that cannot be read counts as now.

#include "export/codes/MarkupWithArgumentList.h"

class MarkupDays : public MarkupWithArgumentList {
public:
    using MarkupWithArgumentList::MarkupWithArgumentList;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
