#pragma once
// A double-precision number value.

#include "model/Value.h"

class DoubleValue : public Value {
public:
    explicit DoubleValue(double value) : mValue(value) {}

    const Value* Clone() const override { return new DoubleValue(mValue); }
    // Ten significant digits.
    std::string AsString() const override;
    // The shortest text that reads back as this very number.
    std::string AsXML() const override;
    // Six significant digits.
    std::string AsShortString() const override;
    std::string AsExportString(const std::string& format, Hypertext* hypertext) const override;
    // Rounded half up and truncated toward zero, saturating; a NaN gives the smallest.
    SInt32 AsLong() const override;
    UInt32 AsUnsignedLong() const override;
    double AsDouble() const override { return mValue; }
    bool AsBoolean() const override { return mValue != 0.0; }
    using Value::compare;
    // A NaN on either side compares equal.
    int compare(const Value* other) const override;

protected:
    ~DoubleValue() override = default;

private:
    double mValue;
};
