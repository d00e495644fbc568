/*
 * Keeps a moment as a count of seconds and turns it into calendar fields, text and back. Reading a
 * field or formatting converts the count to a date record through the shared platform helper,
 * which Impl() fetches on first use. Arithmetic goes the other way: Add and SetTime widen the
 * record to 64-bit fields, change some of them, possibly out of range, and let one conversion back
 * to seconds settle the carries. They return a new time and leave the object as it was. Reading
 * dates from free text is left to DateTranslator.
 */
#include "foundation/STime.h"

#include "foundation/CharacterClass.h"
#include "foundation/DateTranslator.h"
#include "foundation/Parser.h"
#include "foundation/STimeImpl.h"
#include "platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

STimeImpl* STime::impl = nullptr;
const std::string STime::never = "never";
const std::string STime::months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::string STime::monthsLong[12] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
// Indexed with dayOfWeek - 1, where 1 is Sunday; Sunday stands at both ends, so index 0 and index
// 7 give the same name.
const std::string STime::weekday[8] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const std::string STime::weekdayLong[8] = {"Sunday",   "Monday", "Tuesday",  "Wednesday",
                                           "Thursday", "Friday", "Saturday", "Sunday"};
const char* const STime::kRFC822Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const STime::kRFC822Days[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

namespace {

// A date record whose fields cannot overflow while relative arithmetic moves them.
struct Fields {
    SInt64 year, month, day, hour, minute, second;
};

Fields Widen(const DateTimeRec& r) {
    return {r.year, r.month, r.day, r.hour, r.minute, r.second};
}

bool IsLeap(SInt64 year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month wraps round, so 13 counts as January and 0 as December, but the leap test takes the
// year as given. A caller with a month outside 1 to 12 passes the year through YearOfMonth first.
int DaysIn(SInt64 month, SInt64 year) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const SInt64 m = ((month - 1) % 12 + 12) % 12;
    return m == 1 && IsLeap(year) ? 29 : days[m];
}

// The year whose calendar a month of a record falls in: months past 12 or below 1 belong to
// the years after or before.
SInt64 YearOfMonth(SInt64 year, SInt64 month) {
    // Months 1 to 12 add nothing and 13 adds one year. Below 1 the division is turned round
    // because C++ truncates toward zero: month 0 gives 12 / 12, one year back, as does -11, while
    // -12 gives 24 / 12, two years back.
    return year + (month >= 1 ? (month - 1) / 12 : -((12 - month) / 12));
}

SInt64 SecondsOf(const Fields& r) {
    return toolbox::SecondsFromFields(r.year, r.month, r.day, r.hour, r.minute, r.second);
}

// The conversion carries every field out of range into its neighbours by the calendar.
STime FromFields(const Fields& r) {
    return STime(SecondsOf(r));
}

// Text beyond 127 characters is cut off, so this suits short fixed formats, not text of unknown
// length.
std::string Printf(const char* format, auto... args) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// The sign, hours and minutes of a zone offset.
struct Offset {
    char sign;
    long hours, minutes;
};

Offset SplitOffset(long seconds) {
    const long magnitude = std::labs(seconds);
    // The sign is taken off first so that hours and minutes are both positive: -12600 seconds
    // becomes '-', 3 and 30. Odd seconds below a minute are dropped.
    return {seconds < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60};
}

// The separator, then a number of at least two digits, as "%02d" writes a count.
char* TwoDigits(char* at, char separator, long n) {
    *at++ = separator;
    if (n >= 0 && n < 100) {
        *at++ = char('0' + n / 10);
        *at++ = char('0' + n % 10);
        return at;
    }
    // A single negative digit already fills the two places, so -5 is written "-5" without a zero.
    if (n < 0 && n > -10) {
        *at++ = '-';
        *at++ = char('0' - n);
        return at;
    }
    // Other numbers are written in full; 21 places hold any 64-bit value with its sign. The
    // caller's buffer must have that room left after the separator.
    return std::to_chars(at, at + 21, n).ptr;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

STimeImpl& STime::Impl() {
    if (!impl)
        impl = Platform::STimeHelper();
    return *impl;
}

STime::STime() {
    // The current moment is cut to the whole minute, so times made within the same minute hold the
    // same count. CurrentTime() keeps the seconds.
    DateTimeRec now = STime(Impl().CurrentTime()).GetDateTimeRec();
    now.second = 0;
    SetNew(SecondsOf(Widen(now)));
}

STime::STime(long long seconds) {
    SetNew(seconds);
}

STime::STime(const STime& other) {
    SetNew(other.mLong);
}

// The arguments come month first, then day, then year.
STime::STime(int month, int day, int year) {
    LongDateRec date;
    date.year = year;
    date.month = month;
    date.day = day;
    SetNew(Impl().LongDateToSeconds(date));
}

// Goes through the 64-bit fields and the toolbox conversion, whereas the LongDateRec constructor
// asks the platform helper.
STime::STime(const DateTimeRec& date) : STime(FromFields(Widen(date))) {}

STime::STime(const LongDateRec& date) {
    SetNew(Impl().LongDateToSeconds(date));
}

void STime::Set(UInt32 seconds) {
    mShort = seconds;
    mLong = seconds;
    TestIntegrity();
}

// mLong holds the full count and mShort its low 32 bits, so the two must be set together. A count
// of -1 leaves 4294967295 in mShort; code that needs the sign or a large value must read mLong.
void STime::SetNew(long long seconds) {
    mLong = seconds;
    mShort = UInt32(UInt64(seconds));
    TestIntegrity();
}

DateTimeRec STime::GetDateTimeRec() const {
    return toolbox::ToDateTime(Impl().SecondsToDate(mLong));
}

// The count held here is taken as GMT, hence OffsetAtGMT; the ISO and RFC texts start from a local
// count and ask OffsetAtLocal instead.
STime STime::FromGMT() const {
    // The offset in seconds in force at that moment, so half-hour zones and daylight saving
    // convert too.
    return STime(mLong + Impl().OffsetAtGMT(mLong));
}

std::string STime::AsString() const {
    return DoAsString(kDateStyleShort, kDateStyleShort);
}

std::string STime::AsShortString() const {
    return AsString();
}

std::string STime::TimeString() const {
    return DoAsString(kDateStyleNone, kDateStyleShort);
}

std::string STime::LongDateString() const {
    return DoAsString(kDateStyleLong, kDateStyleNone);
}

std::string STime::ShortDateString() const {
    return DoAsString(kDateStyleShort, kDateStyleNone);
}

std::string STime::ISO8601DateString() const {
    // Written for every date of a saved document: the digits go straight into the text.
    const DateTimeRec r = GetDateTimeRec();
    const Offset zone = SplitOffset(Impl().OffsetAtLocal(mLong));
    // Room for the worst case: 16 places for the year and seven calls of TwoDigits at up to 22
    // each make 170.
    char text[200];
    char* at = std::to_chars(text, text + 16, r.year).ptr;
    at = TwoDigits(at, '-', r.month);
    at = TwoDigits(at, '-', r.day);
    at = TwoDigits(at, 'T', r.hour);
    at = TwoDigits(at, ':', r.minute);
    at = TwoDigits(at, ':', r.second);
    at = TwoDigits(at, zone.sign, zone.hours);
    at = TwoDigits(at, ':', zone.minutes);
    return std::string(text, at);
}

std::string STime::RFC822DateString() const {
    const DateTimeRec r = GetDateTimeRec();
    const Offset zone = SplitOffset(Impl().OffsetAtLocal(mLong));
    // The name tables are indexed from 0 and the record counts from 1, so the record must hold a
    // weekday of 1 to 7 and a month of 1 to 12. The zone has no colon here: -12600 seconds prints
    // as "-0330".
    return Printf("%s, %d %s %d %02d:%02d:%02d %c%02ld%02ld", kRFC822Days[r.dayOfWeek - 1], r.day,
                  kRFC822Months[r.month - 1], r.year, r.hour, r.minute, r.second, zone.sign,
                  zone.hours, zone.minutes);
}

// Walks the format one character at a time, looking one ahead for the two-character codes. For 9
// March at 14:05, "d M h:mm" gives "9 Mar 14:05". Letters used as codes need a backslash to appear
// as themselves; characters without a meaning are copied.
std::string STime::AsExportString(const std::string& format) const {
    if (IsNever())
        return never;
    const DateTimeRec r = GetDateTimeRec();
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        switch (c) {
        case 'y':
            out += std::to_string(r.year);
            break;
        case 'Y':
            // The second remainder keeps the result within 0 to 99 for negative years too: -5
            // gives 95.
            out += Printf("%02d", (r.year % 100 + 100) % 100);
            break;
        case 'm':
            // A pair is the minute and a single one the month number, so "mmm" reads as minute,
            // then month. The extra step of i consumes the second letter.
            if (next == 'm') {
                out += Printf("%02d", r.minute);
                ++i;
            } else {
                out += std::to_string(r.month);
            }
            break;
        case 'M':
            if (next == 'M') {
                out += monthsLong[r.month - 1];
                // A "0" straight after the code is taken as part of it; a literal zero after the
                // short month name needs a backslash.
                ++i;
            } else if (next == '0') {
                out += Printf("%02d", r.month);
                ++i;
            } else {
                out += months[r.month - 1];
            }
            break;
        case 'd':
            out += std::to_string(r.day);
            break;
        case 'D':
            out += Printf("%02d", r.day);
            break;
        case 'w':
            out += weekday[r.dayOfWeek - 1];
            break;
        case 'W':
            out += weekdayLong[r.dayOfWeek - 1];
            break;
        case 'h':
            out += Printf("%02d", r.hour);
            break;
        case 'H':
            // Midnight and noon both show as 12, and 13 shows as 1.
            out += std::to_string(r.hour % 12 == 0 ? 12 : r.hour % 12);
            break;
        case 's':
            out += Printf("%02d", r.second);
            break;
        case 'p':
            out += r.hour < 12 ? "AM" : "PM";
            break;
        case 'l':
            out += ShortDateString();
            break;
        case 'L':
            out += LongDateString();
            break;
        case 't':
            out += TimeString();
            break;
        case '*':
            out += RFC822DateString();
            break;
        case '=':
            out += ISO8601DateString();
            break;
        case '\\':
            // The next character is copied without being read as a code; a backslash at the very
            // end writes nothing.
            if (i + 1 < format.size())
                out += format[++i];
            break;
        default:
            out += c;
        }
    }
    return out;
}

double STime::DaysSince(const STime& other) const {
    // Counts of opposite sign are not subtracted but answered with a huge fixed distance, negative
    // when this time is the negative one. A count of zero takes part in the ordinary subtraction.
    if (mLong < 0 && other.mLong > 0)
        return -1000000000.0;
    if (mLong > 0 && other.mLong < 0)
        return 1000000000.0;
    return double(mLong - other.mLong) / 86400.0;
}

double STime::MinutesSince(const STime& other) const {
    if (mLong < 0 && other.mLong > 0)
        return -1000000000.0;
    if (mLong > 0 && other.mLong < 0)
        return 1000000000.0;
    return double(mLong - other.mLong) / 60.0;
}

int STime::MonthsSince2000() const {
    // January 2000 is 0, March 2001 is 14 and December 1999 is -1.
    return (Year() - 2000) * 12 + Month() - 1;
}

// Reads an optional sign, a number and a unit, as in "-2 weeks"; without a unit the number means
// days. Text without a readable number leaves the time unchanged, and so does an unknown unit,
// since no field is moved.
STime STime::Add(const std::string& offset) const {
    if (offset.empty())
        return *this;
    Fields r = Widen(GetDateTimeRec());
    std::istringstream in(offset);
    char c = 0;
    SInt64 sign = 1;
    if (in >> c) {
        if (c == '-')
            sign = -1;
        else if (c != '+')
            in.unget();
    }
    SInt64 n = 0;
    if (!(in >> n))
        return *this;
    std::string unit;
    in >> unit;
    if (__builtin_mul_overflow(n, sign, &n))
        return *this;

    // Moves a field by n times a factor; an offset too large to hold leaves the time as it is.
    bool fits = true;
    auto move = [&fits](SInt64& field, SInt64 by, SInt64 factor) {
        SInt64 step = 0;
        // Once one step has failed, later ones are skipped. A failed addition still stores a
        // wrapped value in the field, so the record must not be used unless fits is true.
        fits = fits && !__builtin_mul_overflow(by, factor, &step) &&
               !__builtin_add_overflow(field, step, &field);
    };
    if (unit.empty() || unit == "day" || unit == "days") {
        move(r.day, n, 1);
    } else if (unit == "week" || unit == "weeks") {
        move(r.day, n, 7);
    } else if (unit == "month" || unit == "months") {
        // The day is not clamped to the new month: one month after 31 January is handed to the
        // conversion as 31 February.
        move(r.month, n, 1);
    } else if (unit == "year" || unit == "years") {
        move(r.year, n, 1);
    } else if (unit == "hour" || unit == "hours") {
        if (n >= 0) {
            move(r.hour, n, 1);
        } else if (n == INT64_MIN) {
            // The smallest value has no positive counterpart, so it must be caught before the
            // negation below.
            fits = false;
        } else {
            // Going back, whole days are taken off and 1 to 24 hours added, so the hour field does
            // not go below zero. For -30 hours, k is 2 and hours is 48 - 30 = 18: two days back,
            // eighteen hours on.
            const SInt64 k = -n / 24 + 1;
            SInt64 hours = 0;
            fits =
                !__builtin_mul_overflow(k, 24, &hours) && !__builtin_add_overflow(hours, n, &hours);
            move(r.day, k, -1);
            move(r.hour, hours, 1);
        }
    } else if (unit == "minute" || unit == "minutes") {
        move(r.minute, n, 1);
    }
    if (!fits)
        return *this;
    return FromFields(r);
}

STime STime::SetTime(const std::string& clock) const {
    // Without a colon, or with nothing before it, there is no hour to read and the time stays as
    // it is.
    const size_t colon = clock.find(':');
    if (colon == std::string::npos || colon == 0)
        return *this;
    // Steps back from the colon over the digits of the hour, so leading words are ignored: "noon
    // 3:45 pm" is read from " 3:45 pm".
    size_t start = colon - 1;
    while (start > 0 && ascii::IsDigit(static_cast<unsigned char>(clock[start])))
        --start;
    std::istringstream in(clock.substr(start));
    int hour = 0, minute = 0, second = 0;
    char separator = 0;
    if (!(in >> hour))
        hour = 0;
    in >> separator;
    if (!(in >> minute))
        minute = 0;
    if (in.peek() == ':') {
        in.get();
        if (!(in >> second))
            second = 0;
    }
    std::string word;
    in >> word;
    // Just the first word after the time is searched, in all lower or all upper case. "3:45 pm"
    // becomes 15:45 and "12:10 am" becomes 0:10, while an hour of 13 or more is left alone.
    if (hour < 12 && (Contains(word, "pm") || Contains(word, "PM")))
        hour += 12;
    else if (hour == 12 && (Contains(word, "am") || Contains(word, "AM")))
        hour -= 12;
    Fields r = Widen(GetDateTimeRec());
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    return FromFields(r);
}

// The seconds of the original time are kept, unlike in the text form, which sets them to zero when
// none are given.
STime STime::SetTime(int hour, int minute) const {
    Fields r = Widen(GetDateTimeRec());
    r.hour = hour;
    r.minute = minute;
    return FromFields(r);
}

int STime::DayOfWeek() const {
    return GetDateTimeRec().dayOfWeek;
}

int STime::Month() const {
    return GetDateTimeRec().month;
}

int STime::Day() const {
    return GetDateTimeRec().day;
}

int STime::Year() const {
    return GetDateTimeRec().year;
}

int STime::Hour() const {
    return GetDateTimeRec().hour;
}

int STime::Minute() const {
    return GetDateTimeRec().minute;
}

bool STime::SameDayAs(const STime& other) const {
    const DateTimeRec a = GetDateTimeRec();
    const DateTimeRec b = other.GetDateTimeRec();
    // Compares calendar dates, not distance: 23:59 and 00:01 two minutes later are different days.
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string STime::DoAsString(int dateStyle, int timeStyle) const {
    if (IsNever())
        return never;
    return Impl().FormatDate(toolbox::ToLongDate(GetDateTimeRec()), dateStyle, timeStyle);
}

long long STime::CurrentTime() {
    return Impl().CurrentTime();
}

UInt32 STime::Ticks() {
    return Impl().Ticks();
}

void STime::SlowDown(unsigned long ticks) {
    Impl().Delay(ticks);
}

UInt32 STime::WaitFor(UInt32 tick) {
    // Gives up one tick between checks instead of spinning. A tick already reached returns at
    // once, and the answer is the current count, which may be past the one asked for.
    while (Ticks() < tick)
        SlowDown(1);
    return Ticks();
}

STime STime::For(const std::string& text) {
    return DateTranslator(text).GetTime();
}

bool STime::IsDate(const std::string& text) {
    if (text.empty())
        return false;
    const std::string inside = Parser::TrimQuotes(text);
    // Plain numbers are refused before the translator sees them: "3.5", "-12" and also
    // "12.10.2004" are not dates here. A minus counts as part of a number just in first place, so
    // "2004-10-12" goes on to the translator.
    bool number = true;
    for (size_t i = 0; i < inside.size() && number; ++i) {
        const unsigned char c = static_cast<unsigned char>(inside[i]);
        number = ascii::IsSpace(c) || ascii::IsDigit(c) || c == '.' || (c == '-' && i == 0);
    }
    if (number)
        return false;
    return DateTranslator(text).IsValid();
}

int STime::daysPerMonth(int month, int year) {
    return DaysIn(month, year);
}

DateTimeRec STime::Normalize(const DateTimeRec& date) {
    // A day outside its month moves the date by the calendar, each month counted in its own
    // year; then months past 12 become years. Hours, minutes and seconds stay.
    DateTimeRec out = date;
    SInt64 year = date.year, month = date.month;
    // The length is checked in the year the month really falls in: month 14 of 2023 is February
    // 2024, so day 29 stands and day 30 moves to 1 March 2024. The time is passed as zero so that
    // the clock fields cannot shift the date.
    if (date.day <= 0 || date.day > DaysIn(month, YearOfMonth(year, month))) {
        const LongDateRec moved =
            toolbox::FieldsFromSeconds(toolbox::SecondsFromFields(year, month, date.day, 0, 0, 0));
        year = moved.year;
        month = moved.month;
        out.day = moved.day;
    }
    if (month >= 13) {
        // The year must be raised before the month is reduced, as it is worked out from the old
        // month: 14 adds one year and becomes 2.
        year += (month - 1) / 12;
        month = (month - 1) % 12 + 1;
    }
    out.year = SInt32(year);
    out.month = SInt32(month);
    return out;
}
