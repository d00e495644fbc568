#pragma once
// A date value, counted and shared. A deferred date keeps the text of its date expression
// and translates it once, on first use. A plain date holds its count of seconds alone: a
// document holds two for every note.

#include "foundation/STime.h"
#include "model/Value.h"

class DateValue : public Value {
public:
    explicit DateValue(const STime& time);
    // A deferred date of the expression text.
    static const Value* Deferred(const std::string& expression);

    const Value* Clone() const override;
    void Delete() const override;
    // A deferred date gives its expression in double quotes, without translating it.
    std::string AsString() const override;
    std::string AsXML() const override;
    std::string AsShortString() const override;
    std::string AsExportString(const std::string& format, Hypertext* hypertext) const override;
    SInt32 AsLong() const override;
    UInt32 AsUnsignedLong() const override { return 0; }
    double AsDouble() const override { return double(AsDate()); }
    SInt64 AsDate() const override;
    STime AsTime() const override;
    using Value::compare;
    // Never sorts after every date.
    int compare(const Value* other) const override;
    using Value::equal;
    // The same calendar day.
    bool equal(const Value* other) const override;

    // Translates a deferred date's expression, when not done yet.
    virtual void Resolve() const;

    bool IsDeferred() const { return mDeferred; }

protected:
    ~DateValue() override = default;
    DateValue() = default;

private:
    class Deferral;
    STime Time() const { return STime(static_cast<long long>(mSeconds)); }
    const std::string& Expression() const;

    mutable SInt64 mSeconds = 0;
    ValueCount mCount;
    mutable bool mResolved = true;
    bool mDeferred = false;
};
