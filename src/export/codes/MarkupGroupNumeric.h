#pragma once
// A code that computes a number over a group of notes and writes it in fixed-point form,
// with 2 digits after the point unless its third argument says how many (0 to 17, what a
// double can show), always with "." as the point.

#include "export/codes/MarkupGroup.h"

class MarkupGroupNumeric : public MarkupGroup {
public:
    MarkupGroupNumeric(const std::string& name, const std::string& arguments);

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    // Computes the number for the note, leaving it in the value as well.
    virtual double Compute(const Node* node, const ExportTemplate* tmpl) = 0;

    static constexpr int kMostDigits = 17;

    // The number in fixed-point notation, the digits held to 0 .. kMostDigits.
    static std::string Fixed(double value, int digits);

protected:
    // The note's own value when the group is empty; false when the group is not.
    bool OwnValue(const Node* node, const ConstNodeVector& group);

    double mValue = 0.0;
    std::string mPrecisionText;
    int mPrecision = 2;
};
