#pragma once
// ^modified^, ^lastmodified^, with an optional designator and format: when a note last
// changed.

#include "export/codes/MarkupDate.h"

class MarkupModified : public MarkupDate {
public:
    using MarkupDate::MarkupDate;
    long long GetTime(const Node* note) const override;
};
