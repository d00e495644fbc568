/*
 * Wraps 32-bit whole numbers as values that do not change once made and can be read as text,
 * number or truth. Plain ones are copied by Clone, while counted ones hand back the same object
 * with one more reference, so every Clone must be matched by a Delete. The destructors are
 * protected, which keeps outside code from deleting a value that others may still share.
 */
#pragma once
// Whole-number values: signed, counted (the shared 0 and 1), truth values (the shared true
// and false), and unsigned.

#include "model/Value.h"

class LongValue : public Value {
public:
    explicit LongValue(SInt32 value) : mValue(value) {}

    const Value* Clone() const override { return new LongValue(mValue); }
    std::string AsString() const override { return std::to_string(mValue); }
    SInt32 AsLong() const override { return mValue; }
    UInt32 AsUnsignedLong() const override { return UInt32(mValue); }
    double AsDouble() const override { return mValue; }
    bool AsBoolean() const override { return mValue != 0; }
    using Value::compare;
    // Compares as doubles, which hold every 32-bit integer exactly, so a fraction on the other
    // side still counts.
    int compare(const Value* other) const override;

protected:
    ~LongValue() override = default;

private:
    SInt32 mValue;
};

class CountedLongValue : public LongValue {
public:
    explicit CountedLongValue(SInt32 value) : LongValue(value) {}

    const Value* Clone() const override;
    void Delete() const override;

protected:
    ~CountedLongValue() override = default;

private:
    ValueCount mCount;
};

class CountedBooleanValue : public CountedLongValue {
public:
    explicit CountedBooleanValue(bool value) : CountedLongValue(value ? 1 : 0) {}

    // Only the text differs from a counted number; the numeric readings stay 1 and 0.
    std::string AsString() const override { return AsLong() != 0 ? "true" : "false"; }

protected:
    ~CountedBooleanValue() override = default;
};

class UnsignedValue : public Value {
public:
    explicit UnsignedValue(UInt32 value) : mValue(value) {}

    const Value* Clone() const override { return new UnsignedValue(mValue); }
    std::string AsString() const override { return std::to_string(mValue); }
    // Values above 2147483647 come out negative: 4294967295 gives -1, while AsDouble keeps the
    // full value.
    SInt32 AsLong() const override { return SInt32(mValue); }
    UInt32 AsUnsignedLong() const override { return mValue; }
    double AsDouble() const override { return mValue; }
    bool AsBoolean() const override { return mValue != 0; }
    using Value::compare;
    int compare(const Value* other) const override;

protected:
    ~UnsignedValue() override = default;

private:
    UInt32 mValue;
};
