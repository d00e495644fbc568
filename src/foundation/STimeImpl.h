#pragma once
// What the time value asks of the system: date conversions, the clock, zone offsets and the
// locale's text forms. One stateless implementation, made on first use and never freed.

#include "toolbox/sys/DateTime.h"

#include <string>

class STimeImpl {
public:
    // Local seconds since 1904 of a date; fields out of range carry into their neighbours.
    virtual SInt64 LongDateToSeconds(const LongDateRec& date) = 0;
    // The current local time in seconds since 1904.
    virtual SInt64 CurrentTime() = 0;
    virtual void Delay(unsigned long ticks) = 0;
    // The system's own short, long and short date forms and short time form, in the 8-bit
    // encoding.
    virtual std::string DateString(long long seconds) = 0;
    virtual std::string TimeString(const DateTimeRec& date) = 0;
    virtual std::string LongDateString(long long seconds) = 0;
    virtual std::string ShortDateString(long long seconds) = 0;
    // The current offset from GMT in whole hours.
    virtual int TimeZone() = 0;
    virtual LongDateRec SecondsToDate(long long seconds) = 0;
    // Ticks since the system started.
    virtual UInt32 Ticks() = 0;
    // Seconds east of GMT in force at a local instant, and at an instant given in GMT.
    virtual long OffsetAtLocal(long long seconds) = 0;
    virtual long OffsetAtGMT(long long seconds) = 0;
    // The date and time of the fields in the user's locale, each part in a formatter style,
    // as UTF-8 text.
    virtual std::string FormatDate(const LongDateRec& date, int dateStyle, int timeStyle) = 0;

protected:
    ~STimeImpl() = default;
};
