#pragma once
// ^created^, ^created(designator, format)^: when a note was made.

#include "export/codes/MarkupDate.h"

class MarkupCreated : public MarkupDate {
public:
    using MarkupDate::MarkupDate;
    long long GetTime(const Node* note) const override;
};
