#pragma once
// A code that writes a date in a format the template chooses (the locale's short date
// without one); its number is the date's seconds since 1904, whole 64 bits, so a date past
// 2040 or before 1904 compares and writes as it is.

#include "export/codes/MarkupNodeRelative.h"

class MarkupDate : public MarkupNodeRelative {
public:
    MarkupDate(const std::string& name, const std::string& arguments);

    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    long AsNumber(const Node* node, const ExportTemplate* tmpl) const override;
    // Seconds since 1 January 1904; 0 is never.
    virtual long long GetTime(const Node* note) const = 0;

    static constexpr const char* kDefaultFormat = "l";

protected:
    std::string mFormat = kDefaultFormat;
};
