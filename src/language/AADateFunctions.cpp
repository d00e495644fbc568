/*
 * Evaluates the date functions of the expression language, turning argument nodes into dates and
 * the results back into text. Every Get lays out its arguments from mValue first and answers an
 * empty text or kFalse when too few are given. Functions that replace part of a date unpack it
 * into a DateTimeRec, overwrite fields there and build a new STime from the record. Small virtual
 * hooks, Field and Since, let several functions share one Get.
 */
#include "language/AADateFunctions.h"

#include "language/ArgumentChain.h"
#include "model/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace {

// A whole number as a date field: a larger one would not survive the calendar's arithmetic.
int AsField(long n) {
    return int(
        std::clamp<long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The next 16-bit number of the text into the field; a text that holds none leaves the field
// as it was, and leaves the stream failed so that later reads from it fail too.
void ReadField(std::istream& in, SInt32& field) {
    short value = 0;
    // A number outside the range of a short, such as 40000, fails the read too, so the field keeps
    // its value.
    if (in >> value)
        field = value;
}

// A distance cut toward zero, written as a whole number.
std::string WholeNumber(double value) {
    // The limit lies just inside the range of long long, about 9.22e18, because converting a
    // double beyond that range is undefined. Within it, 2.9 gives 2 and -2.9 gives -2.
    constexpr double kLimit = 9.0e18;
    if (!std::isfinite(value))
        return "0";
    return std::to_string((long long)std::clamp(std::trunc(value), -kLimit, kLimit));
}

} // namespace

// "date"

std::string AADate::Get(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    const ArgumentChain args(mValue.get(), 5);
    // One argument is evaluated as a date and written back; two or more are read as numbers in the
    // order year, month, day, hour, minute.
    if (args.size() < 2)
        return args[0] ? args[0]->GetDate(note, attribute, groups).AsString() : std::string();
    const int year = AsField(args[0]->GetNum(note, attribute, groups));
    const int month = AsField(args[1]->GetNum(note, attribute, groups));
    const int day = args[2] ? AsField(args[2]->GetNum(note, attribute, groups)) : 0;
    STime date(month, day, year);
    if (args[3]) {
        const int hour = AsField(args[3]->GetNum(note, attribute, groups));
        const int minute = args[4] ? AsField(args[4]->GetNum(note, attribute, groups)) : 0;
        date = date.SetTime(hour, minute);
    }
    return date.AsString();
}

// "day", "month", "year"

std::string AADateField::Get(Node* note, const std::string& attribute,
                             std::vector<std::string>& groups) {
    const ArgumentChain args(mValue.get(), 2);
    if (!args[0])
        return {};
    // Field returns a reference into this local record, so the same hook reads the part and lets
    // it be overwritten before the date is rebuilt.
    DateTimeRec date = args[0]->GetDate(note, attribute, groups).GetDateTimeRec();
    if (!args[1])
        return std::to_string(Field(date));
    std::istringstream in(args[1]->Get(note, attribute, groups));
    ReadField(in, Field(date));
    return STime(date).AsString();
}

SInt32& AADay::Field(DateTimeRec& date) const { return date.day; }
SInt32& AAMonth::Field(DateTimeRec& date) const { return date.month; }
SInt32& AAYear::Field(DateTimeRec& date) const { return date.year; }

// "time"

std::string AATime::Get(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    const ArgumentChain args(mValue.get(), 3);
    if (!args[0])
        return {};
    DateTimeRec date = args[0]->GetDate(note, attribute, groups).GetDateTimeRec();
    if (!args[1]) {
        char text[32];
        std::snprintf(text, sizeof text, "%d:%02d", int(date.hour), int(date.minute));
        return text;
    }
    std::istringstream in(args[1]->Get(note, attribute, groups));
    ReadField(in, date.hour);
    // A third argument has its own stream, so a failed hour does not stop the minute. Without one,
    // reading goes on in the hour's stream: "14:30" sets 14 and 30, while "14" alone leaves the
    // minute as it was.
    if (args[2]) {
        std::istringstream minute(args[2]->Get(note, attribute, groups));
        ReadField(minute, date.minute);
    } else {
        // Hour and minute in one text, whatever single character stands between them.
        char separator = 0;
        in.get(separator);
        ReadField(in, date.minute);
    }
    return STime(date).AsString();
}

// "days", "minutes"

std::string AADays::Get(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    const ArgumentChain args(mValue.get(), 2);
    if (args.size() < 2)
        return kFalse;
    const STime first = args[0]->GetDate(note, attribute, groups);
    const STime second = args[1]->GetDate(note, attribute, groups);
    // The result is positive when the second date is the later one.
    return WholeNumber(Since(second, first));
}

double AADays::Since(const STime& later, const STime& earlier) const {
    return later.DaysSince(earlier);
}

double AAMinutes::Since(const STime& later, const STime& earlier) const {
    return later.MinutesSince(earlier);
}

// "between"

std::string AABetween::Get(Node* note, const std::string& attribute,
                           std::vector<std::string>& groups) {
    if (!note || note->IsHidden() || note->IsRoot())
        return kFalse;
    const ArgumentChain args(mValue.get(), 3);
    if (args.size() < 3)
        return kFalse;
    AAValue* value = args[0];
    AAValue* low = args[1];
    AAValue* high = args[2];
    bool inside = false;
    // The type of the first argument alone decides how all three are read and compared.
    switch (value->AttributeType(note)) {
    case 2: {
        const long v = value->GetNum(note, attribute, groups);
        const long lo = low->GetNum(note, attribute, groups);
        // The low end belongs to the range and the high end does not: from 1 to 5, 1 passes and 5
        // fails. The high argument is evaluated only once the low test has passed.
        inside = lo <= v && v < high->GetNum(note, attribute, groups);
        break;
    }
    case 5: {
        // Both ends belong to a range of dates.
        const STime v = value->GetDate(note, attribute, groups);
        const STime lo = low->GetDate(note, attribute, groups);
        inside = !(v < lo) && !(high->GetDate(note, attribute, groups) < v);
        break;
    }
    default: {
        const std::string v = value->Get(note, attribute, groups);
        const std::string lo = low->Get(note, attribute, groups);
        // Texts compare character by character, so "10" lies between "1" and "2". The high end is
        // left out here as well.
        inside = v >= lo && v < high->Get(note, attribute, groups);
        break;
    }
    }
    return inside ? kTrue : kFalse;
}
