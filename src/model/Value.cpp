#include "model/Value.h"

#include <cstdio>
#include <sstream>

int Value::compare(const Value* other) const {
    if (!other)
        return 1;
    return AsXML().compare(other->AsXML());
}

Value* Value::Create(const std::string& text) {
    std::istringstream in(text);
    std::string tag;
    in >> tag;
    if (tag == "Double[") {
        double d = 0.0;
        in >> d;
        return ForDouble(d);
    }
    if (tag == "Long[") {
        long n = 0;
        in >> n;
        return ForInt(n);
    }
    return StringValue::CreateFor(text);
}

Value* Value::ForInt(long n) { return new LongValue(n); }

Value* Value::ForBoolean(bool b) { return new CountedBooleanValue(b); }

Value* Value::ForUnsigned(unsigned long n) { return new UnsignedValue(n); }

Value* Value::ForDouble(double d) { return new DoubleValue(d); }

Value* Value::ForDate(long long secondsSince1904) { return new DateValue(secondsSince1904); }

long StringValue::AsLong() const {
    std::istringstream in(mText);
    long n = 0;
    in >> n;
    return n;
}

double StringValue::AsDouble() const {
    std::istringstream in(mText);
    double d = 0.0;
    in >> d;
    return d;
}

bool StringValue::AsBoolean() const { return !mText.empty() && mText != "false" && mText != "0"; }

namespace {

std::string General(double d, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, d);
    return buffer;
}

} // namespace

std::string DoubleValue::AsString() const { return General(mValue, 10); }

std::string DoubleValue::AsXML() const { return General(mValue, 6); }

std::string DateValue::AsString() const {
    return mSeconds == 0 ? "never" : std::to_string(mSeconds);
}
