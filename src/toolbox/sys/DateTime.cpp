#include "toolbox/sys/DateTime.h"

#include "toolbox/sys/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <thread>

namespace toolbox {
namespace {

using Wide = __int128;

Wide FloorDiv(Wide a, Wide b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1 January 1970 of a proleptic Gregorian date, month 1-12.
Wide DaysFromCivil(Wide y, Wide m, Wide d) {
    y -= m <= 2;
    const Wide era = FloorDiv(y, 400);
    const Wide yoe = y - era * 400;
    const Wide doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const Wide doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

const Wide kDaysTo1904 = DaysFromCivil(1904, 1, 1);

SInt64 Saturate(Wide v) {
    constexpr SInt64 lo = std::numeric_limits<SInt64>::min();
    constexpr SInt64 hi = std::numeric_limits<SInt64>::max();
    return v < lo ? lo : v > hi ? hi : SInt64(v);
}

long OffsetAtUnix(SInt64 unixSeconds) {
    const std::time_t t = std::time_t(unixSeconds);
    std::tm parts{};
    if (!localtime_r(&t, &parts))
        return 0;
    return parts.tm_gmtoff;
}

} // namespace

LongDateRec ToLongDate(const DateTimeRec& d) {
    return {0, d.year, d.month, d.day, d.hour, d.minute, d.second, d.dayOfWeek};
}

DateTimeRec ToDateTime(const LongDateRec& d) {
    return {d.year, d.month, d.day, d.hour, d.minute, d.second, d.dayOfWeek};
}

SInt64 SecondsFromFields(SInt64 year, SInt64 month, SInt64 day, SInt64 hour, SInt64 minute,
                         SInt64 second) {
    const Wide months = Wide(year) * 12 + (Wide(month) - 1);
    const Wide y = FloorDiv(months, 12);
    const Wide m = months - y * 12 + 1;
    const Wide days = DaysFromCivil(y, m, 1) - kDaysTo1904 + (Wide(day) - 1);
    return Saturate(days * 86400 + Wide(hour) * 3600 + Wide(minute) * 60 + second);
}

LongDateRec FieldsFromSeconds(SInt64 seconds) {
    const Wide days = FloorDiv(seconds, 86400);
    const Wide inDay = Wide(seconds) - days * 86400;
    // Civil date from days since 1970.
    const Wide z = days + kDaysTo1904 + 719468;
    const Wide era = FloorDiv(z, 146097);
    const Wide doe = z - era * 146097;
    const Wide yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const Wide doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const Wide mp = (5 * doy + 2) / 153;
    const Wide d = doy - (153 * mp + 2) / 5 + 1;
    const Wide m = mp < 10 ? mp + 3 : mp - 9;
    const Wide y = yoe + era * 400 + (m <= 2);

    LongDateRec r;
    r.year = SInt32(SInt64(y));
    r.month = SInt32(m);
    r.day = SInt32(d);
    r.hour = SInt32(inDay / 3600);
    r.minute = SInt32(inDay / 60 % 60);
    r.second = SInt32(inDay % 60);
    // 1 January 1904 was a Friday.
    const Wide weekday = (days + 5) % 7;
    r.dayOfWeek = SInt32(weekday < 0 ? weekday + 7 : weekday) + 1;
    return r;
}

SInt64 CurrentLocalSeconds() {
    const SInt64 unixNow = SInt64(std::floor(Clock::UnixNow()));
    return unixNow + kSecondsFrom1904To1970 + OffsetAtUnix(unixNow);
}

long GMTOffsetAtGMT(SInt64 gmtSeconds) { return OffsetAtUnix(gmtSeconds - kSecondsFrom1904To1970); }

long GMTOffsetAtLocal(SInt64 localSeconds) {
    // The offsets in force a day either side: a zone changes its offset at most once in two
    // days. An offset o fits when the moment local - o has it.
    const SInt64 unixLocal = localSeconds - kSecondsFrom1904To1970;
    constexpr SInt64 kDay = 86400;
    const long before = OffsetAtUnix(unixLocal - kDay);
    const long after = OffsetAtUnix(unixLocal + kDay);
    if (before == after)
        return before;
    const bool beforeFits = OffsetAtUnix(unixLocal - before) == before;
    const bool afterFits = OffsetAtUnix(unixLocal - after) == after;
    // A local time that happens twice reads as the earlier moment, the one with the larger
    // offset; one that never happens (skipped when the clocks went forward) takes the offset
    // that follows, as a time written then would.
    if (beforeFits && afterFits)
        return std::max(before, after);
    if (beforeFits)
        return before;
    return after;
}

void Delay(UInt32 ticks) {
    if (Clock::IsFrozen()) {
        Clock::Advance(ticks);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SInt64(ticks) * 1000 / 60));
}

} // namespace toolbox
