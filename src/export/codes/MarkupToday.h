#pragma once
// ^today^, ^today(format)^, ^today(designator, format)^: the moment of the export.

#include "export/codes/MarkupDate.h"

class MarkupToday : public MarkupDate {
public:
    MarkupToday(const std::string& name, const std::string& arguments);
    long long GetTime(const Node* note) const override;
};
