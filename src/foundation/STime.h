#pragma once
// The system's one time value: local seconds since 1 January 1904, 0 meaning never, with
// its text forms, relative arithmetic, and the tick clock with its waits.

#include "toolbox/sys/DateFormatter.h"
#include "toolbox/sys/DateTime.h"

#include <string>

class STimeImpl;

class STime {
public:
    // Now, in whole minutes.
    STime();
    explicit STime(long long seconds);
    STime(const STime& other);
    // Midnight at the start of that date.
    STime(int month, int day, int year);
    // Day and month are brought into range first; the day of week is ignored.
    explicit STime(const DateTimeRec& date);
    explicit STime(const LongDateRec& date);
    STime& operator=(const STime& other) = default;
    virtual ~STime() = default;

    // The 32-bit count, which the stored formats that need one hold.
    virtual UInt32 xGet() const { return mShort; }
    virtual void Set(UInt32 seconds);
    virtual void SetNew(long long seconds);
    virtual UInt32 GetLong() const { return mShort; }
    virtual DateTimeRec GetDateTimeRec() const;
    virtual long long GetNew() const { return mLong; }
    // This time taken as GMT, in local time.
    virtual STime FromGMT() const;
    virtual bool IsNever() const { return mLong == 0; }

    // The locale's forms, UTF-8; "never" for a never time.
    virtual std::string AsString() const;
    virtual std::string AsShortString() const;
    virtual std::string TimeString() const;
    virtual std::string LongDateString() const;
    virtual std::string ShortDateString() const;
    // The forms documents and mail store, with the zone offset in force at this time.
    virtual std::string ISO8601DateString() const;
    virtual std::string RFC822DateString() const;
    // The format's codes replaced by this time's parts.
    virtual std::string AsExportString(const std::string& format) const;

    virtual double DaysSince(const STime& other) const;
    virtual double MinutesSince(const STime& other) const;
    virtual int MonthsSince2000() const;
    // A new time: this one moved by a signed number and a unit ("-3 hours", "2 weeks").
    virtual STime Add(const std::string& offset) const;
    // A new time: this date at the clock time in the text ("7:05:09 PM").
    virtual STime SetTime(const std::string& clock) const;
    virtual STime SetTime(int hour, int minute) const;
    // 1 = Sunday.
    virtual int DayOfWeek() const;
    virtual int Month() const;
    virtual int Day() const;
    virtual int Year() const;
    virtual int Hour() const;
    virtual int Minute() const;
    virtual bool SameDayAs(const STime& other) const;
    // The locale's date and time, each part in a formatter style (none to full).
    virtual std::string DoAsString(int dateStyle, int timeStyle) const;
    virtual void TestIntegrity() const {}

    bool operator==(const STime& other) const { return mLong == other.mLong; }
    bool operator<(const STime& other) const { return mLong < other.mLong; }
    bool operator>(const STime& other) const { return mLong > other.mLong; }
    // The difference in seconds.
    long long operator-(const STime& other) const { return mLong - other.mLong; }

    static long long CurrentTime();
    static UInt32 Ticks();
    // Lets the other cooperative threads run, then waits.
    static void SlowDown(unsigned long ticks);
    // Waits until the tick count reaches tick; answers the count reached.
    static UInt32 WaitFor(UInt32 tick);

    // The time typed in the text; never when it is not a date.
    static STime For(const std::string& text);
    // Whether the text is a date rather than a number or other text.
    static bool IsDate(const std::string& text);
    static int daysPerMonth(int month, int year);
    static DateTimeRec Normalize(const DateTimeRec& date);

    static STimeImpl* impl;
    static const std::string never;
    static const std::string months[12];
    static const std::string monthsLong[12];
    // By day of week - 1; the eighth entry is Sunday again.
    static const std::string weekday[8];
    static const std::string weekdayLong[8];
    static const char* const kRFC822Months[12];
    static const char* const kRFC822Days[7];

private:
    static STimeImpl& Impl();

    UInt32 mShort = 0;
    SInt64 mLong = 0;
};
