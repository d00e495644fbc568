#pragma once
// The platform's date and time services: date records, local seconds since 1 January 1904,
// the zone offsets of the C library's time-zone database, and blocking delays.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

// A date and time by its fields; day of week 1 = Sunday. The fields are 32-bit so that
// relative arithmetic and typed years cannot wrap.
struct DateTimeRec {
    SInt32 year = 0;
    SInt32 month = 0; // 1-12
    SInt32 day = 0;   // 1-31
    SInt32 hour = 0;
    SInt32 minute = 0;
    SInt32 second = 0;
    SInt32 dayOfWeek = 0;
};

// The same fields after an era (0).
struct LongDateRec {
    SInt32 era = 0;
    SInt32 year = 0;
    SInt32 month = 0;
    SInt32 day = 0;
    SInt32 hour = 0;
    SInt32 minute = 0;
    SInt32 second = 0;
    SInt32 dayOfWeek = 0;
};

namespace toolbox {

// The same date in the other record, era 0.
LongDateRec ToLongDate(const DateTimeRec& date);
DateTimeRec ToDateTime(const LongDateRec& date);

// Seconds from 1 January 1904 to 1 January 1970.
constexpr SInt64 kSecondsFrom1904To1970 = 2082844800;

// Local seconds since 1904 of a date; fields outside their ranges carry into their
// neighbours (an hour of 30 is the next day's 06:00). Saturates far outside the calendar.
SInt64 SecondsFromFields(SInt64 year, SInt64 month, SInt64 day, SInt64 hour, SInt64 minute,
                         SInt64 second);
// The fields of local seconds since 1904, day of week included. Years beyond 32 bits wrap.
LongDateRec FieldsFromSeconds(SInt64 seconds);

// The current local time in seconds since 1904.
SInt64 CurrentLocalSeconds();
// Seconds east of GMT in force at a moment given in GMT seconds since 1904, and at a moment
// given in local seconds since 1904.
long GMTOffsetAtGMT(SInt64 gmtSeconds);
long GMTOffsetAtLocal(SInt64 localSeconds);

// The offsets of the local zone at local instants, as GMTOffsetAtLocal answers them, kept
// for the spans over which the zone was found to keep one offset: the many dates of a
// document then cost few look-ups in the time-zone database. What it keeps is dropped when
// the zone (TZ, or the names and offset the C library set for it) changes. Not shared
// between threads.
class LocalZoneOffsets {
public:
    long At(SInt64 localSeconds);

private:
    // Seconds since 1970 from `from` to `to`, both ends looked up, over which the offset held.
    struct Span {
        SInt64 from, to;
        long offset;
    };
    // The offset at a moment in seconds since 1970, from a span when one holds it.
    long AtUnix(SInt64 unixSeconds);
    // Records that the offset held from one moment to the other.
    void Held(SInt64 from, SInt64 to, long offset);
    bool SameZone();

    std::vector<Span> mSpans; // in time order, apart from one another
    // The hold of the zone (StSameZone) in which the zone was last checked; 0 for none.
    unsigned long mCheckedInHold = 0;
    // The zone the spans were found in.
    std::string mTZ;
    std::string mNames[2];
    long mStandard = 0;
    bool mHasTZ = false;
    bool mKnown = false;
};

// While one lives on a thread, that thread's zone offsets (LocalZoneOffsets) check the zone
// once, at the first date, instead of at every date: for work over many dates, such as
// writing a document, that does not change the zone meanwhile. Holds may nest.
class StSameZone {
public:
    StSameZone();
    ~StSameZone();
    StSameZone(const StSameZone&) = delete;
    StSameZone& operator=(const StSameZone&) = delete;

    // The outermost hold in force on this thread, numbered from 1; 0 for none.
    static unsigned long Current();
};

// Blocks for that many ticks; a frozen clock is moved on instead.
void Delay(UInt32 ticks);

} // namespace toolbox
