#include "model/DateValue.h"

DateValue::DateValue(const STime& time) : mSeconds(time.GetNew()), mTime(time) {}

const Value* DateValue::Deferred(const std::string& expression) {
    auto* date = new DateValue;
    date->mExpression = expression;
    date->mResolved = false;
    date->mDeferred = true;
    return date;
}

const Value* DateValue::Clone() const {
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
    mResolved = true;
    const Value* translated = Value::ForDate(mExpression);
    mSeconds = translated->AsDate();
    mTime = translated->AsTime();
    translated->Delete();
}

std::string DateValue::AsString() const {
    if (mDeferred)
        return "\"" + mExpression + "\"";
    return mTime.AsString();
}

std::string DateValue::AsXML() const {
    Resolve();
    return mTime.IsNever() ? STime::never : mTime.ISO8601DateString();
}

std::string DateValue::AsShortString() const {
    Resolve();
    return mTime.AsShortString();
}

std::string DateValue::AsExportString(const std::string& format, Hypertext*) const {
    Resolve();
    return mTime.AsExportString(format);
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
    return mTime;
}

int DateValue::compare(const Value* other) const {
    Resolve();
    const STime theirs = other->AsTime();
    if (mTime == theirs)
        return 0;
    if (theirs.IsNever())
        return -1;
    if (mTime.IsNever())
        return 1;
    return mTime > theirs ? 1 : -1;
}

bool DateValue::equal(const Value* other) const {
    Resolve();
    return mTime.SameDayAs(other->AsTime());
}
