#include "toolbox/sys/DateTime.h"

#include "toolbox/sys/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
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
    // 64 bits hold every step for any count of seconds: days stay below 2^47, years below
    // 2^39.
    using Narrow = SInt64;
    const Narrow days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    const Narrow inDay = seconds - days * 86400;
    // Civil date from days since 1970.
    const Narrow z = days + Narrow(kDaysTo1904) + 719468;
    const Narrow era = (z >= 0 ? z : z - 146096) / 146097;
    const Narrow doe = z - era * 146097;
    const Narrow yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const Narrow doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const Narrow mp = (5 * doy + 2) / 153;
    const Narrow d = doy - (153 * mp + 2) / 5 + 1;
    const Narrow m = mp < 10 ? mp + 3 : mp - 9;
    const Narrow y = yoe + era * 400 + (m <= 2);

    LongDateRec r;
    r.year = SInt32(SInt64(y));
    r.month = SInt32(m);
    r.day = SInt32(d);
    r.hour = SInt32(inDay / 3600);
    r.minute = SInt32(inDay / 60 % 60);
    r.second = SInt32(inDay % 60);
    // 1 January 1904 was a Friday.
    const Narrow weekday = (days + 5) % 7;
    r.dayOfWeek = SInt32(weekday < 0 ? weekday + 7 : weekday) + 1;
    return r;
}

SInt64 CurrentLocalSeconds() {
    const SInt64 unixNow = SInt64(std::floor(Clock::UnixNow()));
    return unixNow + kSecondsFrom1904To1970 + OffsetAtUnix(unixNow);
}

long GMTOffsetAtGMT(SInt64 gmtSeconds) { return OffsetAtUnix(gmtSeconds - kSecondsFrom1904To1970); }

namespace {

constexpr SInt64 kDay = 86400;

// The offset at a local instant, from the offsets in force a day before and a day after it
// (seconds since 1970 either way): a zone changes its offset at most once in two days. When
// they differ, an offset o fits when the moment local - o has it.
template <typename Probe>
long OffsetAtLocal(SInt64 unixLocal, long before, long after, Probe&& offsetAt) {
    if (before == after)
        return before;
    const bool beforeFits = offsetAt(unixLocal - before) == before;
    const bool afterFits = offsetAt(unixLocal - after) == after;
    // A local time that happens twice reads as the earlier moment, the one with the larger
    // offset; one that never happens (skipped when the clocks went forward) takes the offset
    // that follows, as a time written then would.
    if (beforeFits && afterFits)
        return std::max(before, after);
    if (beforeFits)
        return before;
    return after;
}

} // namespace

long GMTOffsetAtLocal(SInt64 localSeconds) {
    const SInt64 unixLocal = localSeconds - kSecondsFrom1904To1970;
    return OffsetAtLocal(unixLocal, OffsetAtUnix(unixLocal - kDay), OffsetAtUnix(unixLocal + kDay),
                         OffsetAtUnix);
}

long LocalZoneOffsets::At(SInt64 localSeconds) {
    if (!SameZone())
        mSpans.clear();
    const SInt64 unixLocal = localSeconds - kSecondsFrom1904To1970;
    const long before = AtUnix(unixLocal - kDay);
    const long after = AtUnix(unixLocal + kDay);
    if (before == after)
        Held(unixLocal - kDay, unixLocal + kDay, before);
    return OffsetAtLocal(unixLocal, before, after, [this](SInt64 t) { return AtUnix(t); });
}

long LocalZoneOffsets::AtUnix(SInt64 unixSeconds) {
    auto after = std::upper_bound(mSpans.begin(), mSpans.end(), unixSeconds,
                                  [](SInt64 t, const Span& s) { return t < s.from; });
    if (after != mSpans.begin() && std::prev(after)->to >= unixSeconds)
        return std::prev(after)->offset;
    return OffsetAtUnix(unixSeconds);
}

void LocalZoneOffsets::Held(SInt64 from, SInt64 to, long offset) {
    // Two moments at most two days apart with one offset have it all the way between them,
    // by the same rule as above: spans that near join.
    constexpr SInt64 kReach = 2 * kDay;
    constexpr std::size_t kMostSpans = 4096;
    // The spans are in time order and apart: the one that could hold these moments is the
    // first to end at or after them, and those within reach are one run.
    const auto endsAfter = [this](SInt64 t) {
        return std::lower_bound(mSpans.begin(), mSpans.end(), t,
                                [](const Span& s, SInt64 moment) { return s.to < moment; });
    };
    if (const auto cover = endsAfter(from);
        cover != mSpans.end() && cover->from <= from && cover->to >= to && cover->offset == offset)
        return;
    if (mSpans.size() >= kMostSpans)
        mSpans.clear();
    const auto first = endsAfter(from - kReach);
    Span joined{from, to, offset};
    auto last = first;
    for (; last != mSpans.end() && last->from <= joined.to + kReach; ++last) {
        if (last->offset == offset) {
            joined.from = std::min(joined.from, last->from);
            joined.to = std::max(joined.to, last->to);
        }
    }
    // Spans of another offset stay beside it; one inside it would break that rule and goes.
    std::vector<Span> run;
    for (auto it = first; it != last; ++it)
        if (it->offset != offset && (it->to < joined.from || it->from > joined.to))
            run.push_back(*it);
    run.insert(std::upper_bound(run.begin(), run.end(), joined.from,
                                [](SInt64 t, const Span& s) { return t < s.from; }),
               joined);
    const auto at = mSpans.erase(first, last);
    mSpans.insert(at, run.begin(), run.end());
}

namespace {

thread_local int tHoldDepth = 0;
thread_local unsigned long tHold = 0;
thread_local unsigned long tHoldsMade = 0;

} // namespace

StSameZone::StSameZone() {
    if (tHoldDepth++ == 0)
        tHold = ++tHoldsMade;
}

StSameZone::~StSameZone() {
    if (--tHoldDepth == 0)
        tHold = 0;
}

unsigned long StSameZone::Current() { return tHold; }

bool LocalZoneOffsets::SameZone() {
    // Within a hold the zone was checked at its first date.
    const unsigned long hold = StSameZone::Current();
    if (hold != 0 && mKnown && hold == mCheckedInHold)
        return true;
    mCheckedInHold = hold;
    // The zone is read from TZ when the C library sets it; its names and standard offset
    // show which zone it set.
    const char* tz = std::getenv("TZ");
    const char* names[2] = {tzname[0] ? tzname[0] : "", tzname[1] ? tzname[1] : ""};
    const long standard = timezone;
    if (mKnown && (tz != nullptr) == mHasTZ && (!tz || mTZ == tz) && mNames[0] == names[0] &&
        mNames[1] == names[1] && mStandard == standard)
        return true;
    mKnown = true;
    mHasTZ = tz != nullptr;
    mTZ = tz ? tz : "";
    mNames[0] = names[0];
    mNames[1] = names[1];
    mStandard = standard;
    return false;
}

void Delay(UInt32 ticks) {
    if (Clock::IsFrozen()) {
        Clock::Advance(ticks);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SInt64(ticks) * 1000 / 60));
}

} // namespace toolbox
