/*
 * Keeps a date as a count of seconds, shared by reference count. The getters that need the seconds
 * call Resolve() first, which for a deferred date replaces the initial 0 with the translated
 * value.
 */
#include "model/DateValue.h"

// A deferred date, with the expression it is translated from.
class DateValue::Deferral final : public DateValue {
public:
    explicit Deferral(const std::string& expression) : mExpression(expression) {}
    const std::string mExpression;

private:
    ~Deferral() override = default;
};

DateValue::DateValue(const STime& time) : mSeconds(time.GetNew()) {}

const Value* DateValue::Deferred(const std::string& expression) {
    auto* date = new Deferral(expression);
    date->mResolved = false;
    date->mDeferred = true;
    return date;
}

// The cast holds only for objects made by Deferred. Callers test mDeferred or mResolved first, and
// a plain date starts out resolved.
const std::string& DateValue::Expression() const {
    return static_cast<const Deferral*>(this)->mExpression;
}

const Value* DateValue::Clone() const {
    // The same object is handed out again, so each Clone needs its own Delete.
    mCount.Retain();
    return this;
}

void DateValue::Delete() const {
    if (mCount.Release())
        delete this;
}

void DateValue::Resolve() const {
    if (mResolved)
        return;
    // Set before translating, so that a translation that comes back to this date returns at once
    // instead of recursing without end.
    mResolved = true;
    const Value* translated = Value::ForDate(Expression());
    mSeconds = translated->AsDate();
    translated->Delete();
}

std::string DateValue::AsString() const {
    if (mDeferred)
        return "\"" + Expression() + "\"";
    return Time().AsString();
}

std::string DateValue::AsXML() const {
    Resolve();
    return Time().IsNever() ? STime::never : Time().ISO8601DateString();
}

std::string DateValue::AsShortString() const {
    Resolve();
    return Time().AsShortString();
}

std::string DateValue::AsExportString(const std::string& format, Hypertext*) const {
    Resolve();
    return Time().AsExportString(format);
}

SInt32 DateValue::AsLong() const {
    Resolve();
    return SInt32(mSeconds);
}

SInt64 DateValue::AsDate() const {
    Resolve();
    return mSeconds;
}

STime DateValue::AsTime() const {
    Resolve();
    return Time();
}

int DateValue::compare(const Value* other) const {
    Resolve();
    const STime theirs = other->AsTime();
    if (Time() == theirs)
        return 0;
    if (theirs.IsNever())
        return -1;
    if (Time().IsNever())
        return 1;
    return Time() > theirs ? 1 : -1;
}

// Looser than compare: 9:00 and 17:00 on one day are equal here, yet compare puts them in order.
bool DateValue::equal(const Value* other) const {
    Resolve();
    return Time().SameDayAs(other->AsTime());
}
