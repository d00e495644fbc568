#pragma once
// An attribute value: immutable and typed, with its text forms and conversions. A setter
// takes over the value handed to it; a getter lends its value until the owner replaces it.

#include <string>

class Value {
public:
    virtual ~Value() = default;

    virtual Value* Clone() const = 0;
    virtual void Delete() const { delete this; }
    virtual std::string AsString() const = 0;
    virtual long AsLong() const { return 0; }
    virtual unsigned long AsUnsignedLong() const { return 0; }
    virtual bool AsBoolean() const { return AsDouble() != 0.0 || AsDouble() != AsDouble(); }
    virtual double AsDouble() const { return 0.0; }
    // Seconds since 1 January 1904.
    virtual long long AsDate() const { return 0; }
    virtual std::string AsXML() const { return AsString(); }
    virtual std::string AsShortString() const { return AsXML(); }
    virtual int compare(const Value* other) const;
    virtual bool equal(const Value* other) const { return other && compare(other) == 0; }

    // The tagged text reading: "Double[ n ]" and "Long[ n ]" give numbers, anything else text.
    static Value* Create(const std::string& text);
    static Value* ForString(const std::string& text) { return Create(text); }
    static Value* ForInt(long n);
    static Value* ForBoolean(bool b);
    static Value* ForUnsigned(unsigned long n);
    static Value* ForDouble(double d);
    static Value* ForDate(long long secondsSince1904);
};

class StringValue : public Value {
public:
    explicit StringValue(const std::string& text) : mText(text) {}
    static Value* CreateFor(const std::string& text) { return new StringValue(text); }

    Value* Clone() const override { return new StringValue(mText); }
    std::string AsString() const override { return mText; }
    long AsLong() const override;
    unsigned long AsUnsignedLong() const override { return (unsigned long)AsLong(); }
    double AsDouble() const override;
    bool AsBoolean() const override;

private:
    std::string mText;
};

class LongValue : public Value {
public:
    explicit LongValue(long n) : mValue(n) {}
    Value* Clone() const override { return new LongValue(mValue); }
    std::string AsString() const override { return std::to_string(mValue); }
    long AsLong() const override { return mValue; }
    unsigned long AsUnsignedLong() const override { return (unsigned long)mValue; }
    double AsDouble() const override { return double(mValue); }

protected:
    long mValue;
};

class CountedBooleanValue : public LongValue {
public:
    explicit CountedBooleanValue(bool b) : LongValue(b ? 1 : 0) {}
    Value* Clone() const override { return new CountedBooleanValue(mValue != 0); }
    std::string AsString() const override { return mValue ? "true" : "false"; }
};

class UnsignedValue : public Value {
public:
    explicit UnsignedValue(unsigned long n) : mValue(n) {}
    Value* Clone() const override { return new UnsignedValue(mValue); }
    std::string AsString() const override { return std::to_string(mValue); }
    long AsLong() const override { return long(mValue); }
    unsigned long AsUnsignedLong() const override { return mValue; }
    double AsDouble() const override { return double(mValue); }

private:
    unsigned long mValue;
};

class DoubleValue : public Value {
public:
    explicit DoubleValue(double d) : mValue(d) {}
    Value* Clone() const override { return new DoubleValue(mValue); }
    std::string AsString() const override;
    std::string AsXML() const override;
    long AsLong() const override { return long(mValue); }
    unsigned long AsUnsignedLong() const override { return (unsigned long)(long)mValue; }
    double AsDouble() const override { return mValue; }

private:
    double mValue;
};

class DateValue : public Value {
public:
    explicit DateValue(long long seconds) : mSeconds(seconds) {}
    Value* Clone() const override { return new DateValue(mSeconds); }
    std::string AsString() const override;
    long AsLong() const override { return long(mSeconds); }
    double AsDouble() const override { return double(mSeconds); }
    long long AsDate() const override { return mSeconds; }

private:
    long long mSeconds;
};

// Holds a copy of a value for a scope.
class StValue {
public:
    explicit StValue(const Value* v) : mValue(v ? v->Clone() : nullptr) {}
    StValue(const StValue&) = delete;
    StValue& operator=(const StValue&) = delete;
    virtual ~StValue() {
        if (mValue)
            mValue->Delete();
    }
    const Value* operator->() const { return mValue; }
    const Value* Get() const { return mValue; }

private:
    Value* mValue;
};
