/*
 * Exercises STime, a count of seconds from the start of 1904 in local time, through its text
 * forms, its calendar arithmetic and its reading of typed text. Many tests are tables of an input
 * and the exact result expected. Zone, locale and clock are state that the tests share: a
 * TimeEnvironment must be in place before the calls that depend on it, and SetZone or FreezeAt
 * then alters it within a test. A count of 0 is the special time "never", while negative counts
 * are real times before 1904.
 */
#include "foundation/STime.h"

#include "support/TimeEnvironment.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

// 5 March 2008, a Wednesday, 14:07:09 local.
STime Sample() {
    return STime(DateTimeRec{2008, 3, 5, 14, 7, 9, 0});
}

// Builds the text from the record and not through STime's own string methods, so the arithmetic
// tests do not depend on locale or offset. The width of four counts a minus sign, so year -183
// prints as "-183" with no zero added.
std::string Fields(const STime& t) {
    const DateTimeRec r = t.GetDateTimeRec();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", r.year, r.month, r.day,
                  r.hour, r.minute, r.second);
    return text;
}

// One local time under one zone, with the two stored texts it must give. The same date under two
// zones keeps its clock time in both texts and differs only in the offset.
struct Stored {
    const char* zone;
    DateTimeRec date;
    const char* iso;
    const char* rfc;
};

// One zone can need two offsets: New York writes -05:00 on 5 March and -04:00 on 4 July, so the
// offset has to come from the date being written and not from the day the test runs. The 2041 rows
// lie past February 2040, where an unsigned 32-bit count from 1904 runs out.
TEST(STime, StoredFormsCarryTheOffsetInForceAtThatTime) {
    const Stored cases[] = {
        {"UTC",
         {2008, 3, 5, 14, 7, 9, 0},
         "2008-03-05T14:07:09+00:00",
         "Wed, 5 Mar 2008 14:07:09 +0000"},
        {"Asia/Kolkata",
         {2008, 3, 5, 14, 7, 9, 0},
         "2008-03-05T14:07:09+05:30",
         "Wed, 5 Mar 2008 14:07:09 +0530"},
        {"Asia/Kolkata",
         {2041, 6, 15, 8, 30, 0, 0},
         "2041-06-15T08:30:00+05:30",
         "Sat, 15 Jun 2041 08:30:00 +0530"},
        {"America/New_York",
         {2008, 3, 5, 14, 7, 9, 0},
         "2008-03-05T14:07:09-05:00",
         "Wed, 5 Mar 2008 14:07:09 -0500"},
        {"America/New_York",
         {2008, 7, 4, 9, 5, 3, 0},
         "2008-07-04T09:05:03-04:00",
         "Fri, 4 Jul 2008 09:05:03 -0400"},
        {"America/New_York",
         {2041, 6, 15, 8, 30, 0, 0},
         "2041-06-15T08:30:00-04:00",
         "Sat, 15 Jun 2041 08:30:00 -0400"},
        {"America/St_Johns",
         {2041, 1, 2, 23, 59, 59, 0},
         "2041-01-02T23:59:59-03:30",
         "Wed, 2 Jan 2041 23:59:59 -0330"},
    };
    for (const Stored& c : cases) {
        TimeEnvironment environment(c.zone, "en_US");
        const STime t(c.date);
        EXPECT_EQ(t.ISO8601DateString(), c.iso) << c.zone;
        EXPECT_EQ(t.RFC822DateString(), c.rfc) << c.zone;
        // The export codes "=" and "*" stand for the whole ISO 8601 and RFC 822 texts, so they
        // must agree with the direct calls above.
        EXPECT_EQ(t.AsExportString("="), c.iso);
        EXPECT_EQ(t.AsExportString("*"), c.rfc);
    }
}

// The stored form as written with the C library's formatting and the zone database asked
// afresh for every time.
std::string PlainISO8601(const STime& t) {
    const DateTimeRec r = t.GetDateTimeRec();
    const long offset = toolbox::GMTOffsetAtLocal(t.GetNew());
    // The sign is printed apart from the digits, so the divisions need the magnitude. An offset of
    // -12600 seconds gives 12600 / 3600 = 3 and 12600 / 60 % 60 = 30, hence -03:30; dividing the
    // negative value would put a second minus before the minutes. Odd seconds are dropped: -17762
    // gives -04:56.
    const long magnitude = offset < 0 ? -offset : offset;
    char text[128];
    std::snprintf(text, sizeof text, "%d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", r.year, r.month,
                  r.day, r.hour, r.minute, r.second, offset < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    return text;
}

// Sets STime's text against PlainISO8601 for each time in each zone. An offset remembered from
// another zone, or from the other side of a change, would show up as a differing text.
TEST(STime, StoredFormIsTheSameWhateverTheZoneKeepsInMind) {
    constexpr SInt64 kHour = 3600, kDay = 24 * kHour;
    // In the loops below q * kHour / 4 moves in steps of 900 seconds, and q from -48 to 48 reaches
    // twelve hours either side of 02:00, which makes 97 times for each day listed.
    std::vector<SInt64> times;
    // Every quarter of an hour for a day around the changes of offset of 2021 in each zone
    // below (the 30-minute change of Lord Howe included), and the same around 1950 and 2070.
    for (int year : {1950, 2021, 2070})
        for (int month : {3, 4, 9, 10, 11})
            for (int day : {1, 3, 4, 7, 14, 26, 28, 31})
                for (SInt64 q = -48; q <= 48; ++q)
                    times.push_back(toolbox::SecondsFromFields(year, month, day, 2, 0, 0) +
                                    q * kHour / 4);
    // Seconds either side of the hour of a change, times before 1904, before year 0 and
    // beyond year 9999, and far ones.
    for (SInt64 s = -3; s <= 3; ++s)
        times.push_back(toolbox::SecondsFromFields(2021, 3, 14, 2, 0, 0) + s);
    for (SInt64 t : {SInt64(-1), SInt64(-kDay), SInt64(-2082844800), SInt64(-64000000000),
                     SInt64(300000000000), SInt64(-300000000000), SInt64(40000000000000),
                     SInt64(-40000000000000), SInt64(1) << 50, -(SInt64(1) << 50)})
        times.push_back(t);
    // Times over four centuries in a scattered order, so that what the zone keeps is met
    // from either side.
    std::mt19937_64 random(11);
    std::uniform_int_distribution<SInt64> anywhen(toolbox::SecondsFromFields(1800, 1, 1, 0, 0, 0),
                                                  toolbox::SecondsFromFields(2200, 1, 1, 0, 0, 0));
    for (int i = 0; i < 3000; ++i)
        times.push_back(anywhen(random));
    // Mixing the lists makes each zone jump back and forth across its changes of offset instead of
    // passing them once in order.
    std::shuffle(times.begin(), times.end(), random);

    TimeEnvironment environment("UTC", "en_US");
    // Each zone twice, after another, so that nothing one zone left is read in the next.
    for (const char* zone : {"America/New_York", "Europe/Berlin", "Australia/Lord_Howe",
                             "Europe/Dublin", "Asia/Kolkata", "America/Sao_Paulo", "UTC",
                             "America/New_York", "Europe/Berlin", "Australia/Lord_Howe"}) {
        TimeEnvironment::SetZone(zone);
        for (SInt64 t : times) {
            const STime time(static_cast<long long>(t));
            // An assertion and not an expectation, so the test stops at the first mismatch instead
            // of reporting thousands. The zone and the count in the message are enough to repeat
            // the case.
            ASSERT_EQ(time.ISO8601DateString(), PlainISO8601(time)) << zone << ' ' << t;
        }
    }
}

struct LocaleForms {
    const char* zone;
    const char* locale;
    DateTimeRec date;
    const char* shortDate;
    const char* longDate;
    const char* time;
    const char* both;
};

// The English times hold U+202F, a narrow no-break space, before AM and PM. An ordinary space
// typed there looks the same in an editor but fails the comparison.
TEST(STime, LocaleFormsFollowTheLocale) {
    const LocaleForms cases[] = {
        {"UTC",
         "en_US",
         {2008, 3, 5, 14, 7, 9, 0},
         "3/5/08",
         "March 5, 2008",
         "2:07\u202FPM",
         "3/5/08, 2:07\u202FPM"},
        {"Asia/Kolkata",
         "de_DE",
         {2008, 3, 5, 14, 7, 9, 0},
         "05.03.08",
         "5. M\u00e4rz 2008",
         "14:07",
         "05.03.08, 14:07"},
        {"America/New_York",
         "en_US",
         {2041, 7, 4, 0, 5, 0, 0},
         "7/4/41",
         "July 4, 2041",
         "12:05\u202FAM",
         "7/4/41, 12:05\u202FAM"},
        {"America/New_York",
         "de_DE",
         {2041, 7, 4, 0, 5, 0, 0},
         "04.07.41",
         "4. Juli 2041",
         "00:05",
         "04.07.41, 00:05"},
    };
    for (const LocaleForms& c : cases) {
        // Made anew for each row and before the time is formatted, since the row's zone and locale
        // must be in force when the strings are built.
        TimeEnvironment environment(c.zone, c.locale);
        const STime t(c.date);
        EXPECT_EQ(t.ShortDateString(), c.shortDate) << c.locale;
        EXPECT_EQ(t.LongDateString(), c.longDate) << c.locale;
        EXPECT_EQ(t.TimeString(), c.time) << c.locale;
        // AsString and AsShortString share one expected text: the short date, a comma and the time
        // without seconds.
        EXPECT_EQ(t.AsString(), c.both) << c.locale;
        EXPECT_EQ(t.AsShortString(), c.both) << c.locale;
        // In an export format "l" gives the short date, "L" the long date and "t" the time, each
        // in the form of the locale; the bars between them pass through unchanged.
        EXPECT_EQ(t.AsExportString("l|L|t"),
                  std::string(c.shortDate) + "|" + c.longDate + "|" + c.time);
    }
}

// The first style is for the date and the second for the time. Leaving the date out drops the
// comma as well, and leaving both out gives an empty string. The long time style names the zone
// for the date shown, so July in New York reads EDT.
TEST(STime, LocaleFormsUseTheZoneOfTheMoment) {
    TimeEnvironment environment("Asia/Kolkata", "en_US");
    EXPECT_EQ(Sample().DoAsString(kDateStyleNone, kDateStyleLong), "2:07:09\u202FPM GMT+5:30");
    TimeEnvironment::SetZone("America/New_York");
    const STime summer(DateTimeRec{2008, 7, 4, 9, 5, 3, 0});
    EXPECT_EQ(summer.DoAsString(kDateStyleShort, kDateStyleLong), "7/4/08, 9:05:03\u202FAM EDT");
    EXPECT_EQ(Sample().DoAsString(kDateStyleNone, kDateStyleNone), "");
}

// The word is the same under a German locale, and an export format of plain field codes gives way
// to it too.
TEST(STime, NeverIsNeverInEveryLocaleForm) {
    TimeEnvironment environment("UTC", "de_DE");
    const STime never(0);
    EXPECT_TRUE(never.IsNever());
    for (const std::string& text :
         {never.AsString(), never.AsShortString(), never.TimeString(), never.LongDateString(),
          never.ShortDateString(), never.AsExportString("y-M0-D"), never.DoAsString(4, 4)})
        EXPECT_EQ(text, "never");
    // The stored form makes no exception for 0 and writes the date that the count stands for.
    EXPECT_EQ(never.ISO8601DateString(), "1904-01-01T00:00:00+00:00");
}

// Codes are matched longest first from the left, and case matters: "mm" is the padded minute while
// "m" is the month. So "mmm" reads as "mm" then "m", giving 07 and 3, and "MMM" gives March then
// Mar. A backslash makes the next character literal and yields nothing at the end of the format;
// characters that are no code are copied.
TEST(STime, ExportCodes) {
    TimeEnvironment environment("UTC", "en_US");
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"y", "2008"},
        {"Y", "08"},
        {"M0", "03"},
        {"m", "3"},
        {"D", "05"},
        {"d", "5"},
        {"h", "14"},
        {"H", "2"},
        {"mm", "07"},
        {"s", "09"},
        {"p", "PM"},
        {"M", "Mar"},
        {"MM", "March"},
        {"W", "Wednesday"},
        {"w", "Wed"},
        {"\\y", "y"},
        {"d M y, h:mm:s", "5 Mar 2008, 14:07:09"},
        {"x-z", "x-z"},
        {"mmm", "073"},
        {"MMM", "MarchMar"},
        {"\\", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sample().AsExportString(c.format), c.text) << c.format;
    // Half past midnight has hour 0, which the 12-hour code "H" must show as 12.
    const STime midnight(DateTimeRec{2008, 3, 5, 0, 30, 0, 0});
    EXPECT_EQ(midnight.AsExportString("H:mm p"), "12:30 AM");
    EXPECT_EQ(STime(DateTimeRec{2000, 1, 1, 0, 0, 0, 0}).AsExportString("Y"), "00");
}

// Hours, days and weeks move the local count, so "5" (a bare number means days) passes the change
// to summer time of 9 March 2008 and still lands on 01:00. Months and years move the calendar
// fields and let a day too large run over: 31 January 2007 plus a month is 31 February, three days
// past the 28th, hence 3 March; in leap year 2008 it is 2 March. Unknown units, misplaced words,
// blank text and amounts too large for the count return the time unchanged.
TEST(STime, AddMovesByEachUnit) {
    TimeEnvironment environment("America/New_York", "en_US");
    const STime one(DateTimeRec{2008, 3, 5, 1, 0, 0, 0});
    const struct {
        STime from;
        const char* offset;
        const char* result;
    } cases[] = {
        {one, "-3 hours", "2008-03-04 22:00:00"},
        {one, "-25 hours", "2008-03-04 00:00:00"},
        {one, "-24 hours", "2008-03-04 01:00:00"},
        {one, "+30 hours", "2008-03-06 07:00:00"},
        {one, "2 weeks", "2008-03-19 01:00:00"},
        {one, "-1 week", "2008-02-27 01:00:00"},
        {one, "5", "2008-03-10 01:00:00"},
        {one, "- 2 days", "2008-03-03 01:00:00"},
        {one, "1 day", "2008-03-06 01:00:00"},
        {one, "90 minutes", "2008-03-05 02:30:00"},
        {one, "-61 minute", "2008-03-04 23:59:00"},
        {one, "+1 year", "2009-03-05 01:00:00"},
        {one, "-10 years", "1998-03-05 01:00:00"},
        {one, "40 years", "2048-03-05 01:00:00"},
        {one, "11 months", "2009-02-05 01:00:00"},
        {one, "-3 months", "2007-12-05 01:00:00"},
        {STime(1, 31, 2007), "1 month", "2007-03-03 00:00:00"},
        {STime(1, 31, 2008), "1 month", "2008-03-02 00:00:00"},
        {one, "3 parsecs", "2008-03-05 01:00:00"},
        {one, "Days 3", "2008-03-05 01:00:00"},
        {one, "", "2008-03-05 01:00:00"},
        {one, "  ", "2008-03-05 01:00:00"},
        {one, "100000 days", "2281-12-19 01:00:00"},
        {one, "-800000 days", "-183-11-07 01:00:00"},
        {STime(12, 20, 2007), "71 days", "2008-02-29 00:00:00"},
        {one, "9223372036854775807 weeks", "2008-03-05 01:00:00"},
        {one, "-9223372036854775807 hours", "2008-03-05 01:00:00"},
        {one, "99999999999999999999 days", "2008-03-05 01:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fields(c.from.Add(c.offset)), c.result) << c.offset;
}

// Months out of range wrap round the year, so month -1 counts back past December to November and
// has 30 days. Century years are leap years only when divisible by 400, which parts 2000 from
// 1900.
TEST(STime, DaysPerMonthAndNormalize) {
    EXPECT_EQ(STime::daysPerMonth(2, 2000), 29);
    EXPECT_EQ(STime::daysPerMonth(2, 1900), 28);
    EXPECT_EQ(STime::daysPerMonth(2, 2008), 29);
    EXPECT_EQ(STime::daysPerMonth(14, 2001), 28);
    EXPECT_EQ(STime::daysPerMonth(-1, 2001), 30);
    EXPECT_EQ(STime::daysPerMonth(12, 2001), 31);

    // The month is carried into the year before the day is judged: month 14 of 2007 is February
    // 2008, where day 29 exists, while month 14 of 2008 is February 2009, where it becomes 1
    // March. Day 0 is the last day of the month before. Day 400 of January 2008 loses the 366 days
    // of that year, and the 34 left reach 3 February 2009. 400 Gregorian years have 146097 days,
    // so three such spans lead from 2008 to 808.
    const struct {
        DateTimeRec in;
        int year, month, day;
    } cases[] = {
        {{2008, 1, 0}, 2007, 12, 31},   {{2008, 3, 0}, 2008, 2, 29},
        {{2008, 1, -31}, 2007, 11, 30}, {{2008, 2, 30}, 2008, 3, 1},
        {{2007, 12, 32}, 2008, 1, 1},   {{2008, 25, 1}, 2010, 1, 1},
        {{2008, 1, 400}, 2009, 2, 3},   {{2008, 1, 1 - 146097 * 3}, 808, 1, 1},
        {{2008, 0, 5}, 2008, 0, 5}, // a month below 1 with a day in range is left as it is
        {{2007, 12, 71}, 2008, 2, 9},   {{2007, 14, 29}, 2008, 2, 29},
        {{2008, 14, 29}, 2009, 3, 1},
    };
    for (const auto& c : cases) {
        const DateTimeRec r = STime::Normalize(c.in);
        EXPECT_EQ(r.year, c.year);
        EXPECT_EQ(r.month, c.month);
        EXPECT_EQ(r.day, c.day);
    }
}

TEST(STime, ConversionCarriesFieldsOutOfRange) {
    TimeEnvironment environment("UTC", "en_US");
    EXPECT_EQ(Fields(STime(2, 30, 2001)), "2001-03-02 00:00:00");
    EXPECT_EQ(Fields(STime(13, 1, 2001)), "2002-01-01 00:00:00");
    // Hour 30 less 25 minutes is 29:35, and 61 seconds more make 29:36:01, which is 05:36:01 on
    // the next day.
    EXPECT_EQ(Fields(STime(DateTimeRec{2008, 3, 5, 30, -25, 61, 0})), "2008-03-06 05:36:01");
    LongDateRec date;
    date.year = 2008;
    date.month = 0;
    date.day = 31;
    // Month 0 is carried here to December of the year before, whereas Normalize leaves it alone
    // when the day is in range.
    EXPECT_EQ(Fields(STime(date)), "2007-12-31 00:00:00");
    EXPECT_EQ(Fields(STime(1904 * 0 + 86400)), "1904-01-02 00:00:00");
    EXPECT_EQ(Fields(STime(-1)), "1903-12-31 23:59:59");
}

// Only the clock time is taken from the text, so "tomorrow 9:00" stays on 5 March. Seconds that
// are not given become 0, and so do minutes missing after the colon. Text without a colon, or with
// nothing before it, leaves the time as it was. 25:70 is carried: 25 hours and 70 minutes are
// 26:10, or 02:10 the day after.
TEST(STime, SetTimeReadsTheClockTime) {
    TimeEnvironment environment("UTC", "en_US");
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"12:15 am", "2008-03-05 00:15:00"},   {"12:15AM", "2008-03-05 00:15:00"},
        {"7:05:09 PM", "2008-03-05 19:05:09"}, {"tomorrow 9:00", "2008-03-05 09:00:00"},
        {"12:30 pm", "2008-03-05 12:30:00"},   {"11:59pm", "2008-03-05 23:59:00"},
        {"no colon", "2008-03-05 14:07:09"},   {":30", "2008-03-05 14:07:09"},
        {"x9:30", "2008-03-05 00:00:00"},      {"25:70", "2008-03-06 02:10:00"},
        {"9:", "2008-03-05 09:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fields(Sample().SetTime(c.text)), c.result) << c.text;
    // The form with two numbers keeps the seconds, here the 9 of the sample.
    EXPECT_EQ(Fields(Sample().SetTime(8, 30)), "2008-03-05 08:30:09");
}

TEST(STime, Differences) {
    TimeEnvironment environment("UTC", "en_US");
    const STime a = Sample();
    const STime b = a.Add("36 hours");
    EXPECT_DOUBLE_EQ(b.DaysSince(a), 1.5);
    EXPECT_DOUBLE_EQ(a.DaysSince(b), -1.5);
    EXPECT_DOUBLE_EQ(b.MinutesSince(a), 36 * 60.0);
    EXPECT_EQ(b - a, 36 * 3600);
    // With this negative count on either side, the differences in days and minutes give a fixed
    // billion whose sign tells which side is the earlier, in place of a measured span.
    const STime before(-86400);
    EXPECT_DOUBLE_EQ(before.DaysSince(a), -1000000000.0);
    EXPECT_DOUBLE_EQ(a.DaysSince(before), 1000000000.0);
    EXPECT_DOUBLE_EQ(a.MinutesSince(before), 1000000000.0);
    // Counts calendar months from January 2000: 8 * 12 for the years and 2 for March make 98.
    EXPECT_EQ(Sample().MonthsSince2000(), 98);
    EXPECT_EQ(STime(1, 1, 1999).MonthsSince2000(), -12);
    EXPECT_TRUE(a.SameDayAs(a.SetTime(0, 0)));
    EXPECT_FALSE(a.SameDayAs(b));
    EXPECT_TRUE(a < b && b > a && a == STime(a));
    // Days of the week count from Sunday as 1, so Wednesday is 4.
    EXPECT_EQ(a.DayOfWeek(), 4);
    EXPECT_EQ(a.Year() * 10000 + a.Month() * 100 + a.Day(), 20080305);
    EXPECT_EQ(a.Hour() * 100 + a.Minute(), 1407);
}

// Two to the power 32 seconds after the start of 1904 is 06:28:16 on 6 February 2040. GetLong and
// xGet give only the low 32 bits and start again from 0 there, so comparing, subtracting and the
// test for "never" must use the whole count.
TEST(STime, CountsPast2040StayWhole) {
    TimeEnvironment environment("UTC", "en_US");
    const STime wrap(1LL << 32); // the 32-bit count reads 0 here
    EXPECT_EQ(wrap.GetLong(), 0u);
    EXPECT_FALSE(wrap.IsNever());
    EXPECT_EQ(wrap.ISO8601DateString(), "2040-02-06T06:28:16+00:00");
    const STime before(DateTimeRec{2040, 1, 1, 0, 0, 0, 0});
    const STime after(DateTimeRec{2041, 1, 1, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(after.DaysSince(before), 366.0);
    EXPECT_EQ(after - before, 366LL * 86400);
    EXPECT_TRUE(before < after);
    EXPECT_EQ(Fields(before.Add("1 year")), "2041-01-01 00:00:00");
    STime small(0);
    // The 32-bit value has to widen without a sign; taken as signed it would become -1, a second
    // before 1904.
    small.Set(0xFFFFFFFFu);
    EXPECT_EQ(small.GetNew(), 0xFFFFFFFFLL);
    small.SetNew(after.GetNew());
    EXPECT_EQ(small.xGet(), UInt32(after.GetNew()));
}

// The record is first read as if it were local, then FromGMT shifts it by the zone's offset for
// that date: New York moves noon back five hours in January and four in July. Kolkata's five and a
// half hours carry 20:00 into the next day.
TEST(STime, FromGMTConvertsByTheOffsetOfThatMoment) {
    const struct {
        const char* zone;
        DateTimeRec gmt;
        const char* local;
    } cases[] = {
        {"Asia/Kolkata", {2008, 3, 5, 20, 0, 0, 0}, "2008-03-06 01:30:00"},
        {"America/New_York", {2008, 1, 5, 12, 0, 0, 0}, "2008-01-05 07:00:00"},
        {"America/New_York", {2008, 7, 5, 12, 0, 0, 0}, "2008-07-05 08:00:00"},
        {"America/New_York", {2045, 7, 5, 12, 0, 0, 0}, "2045-07-05 08:00:00"},
        {"UTC", {2008, 7, 5, 12, 0, 0, 0}, "2008-07-05 12:00:00"},
    };
    for (const auto& c : cases) {
        TimeEnvironment environment(c.zone, "en_US");
        EXPECT_EQ(Fields(STime(c.gmt).FromGMT()), c.local) << c.zone;
    }
}

// The default constructor cuts the seconds off, while CurrentTime keeps them.
TEST(STime, NowIsInWholeMinutesOfTheLocalZone) {
    TimeEnvironment environment("Asia/Kolkata", "en_US");
    TimeEnvironment::FreezeAt(2008, 3, 5, 14, 7, 9);
    EXPECT_EQ(Fields(STime()), "2008-03-05 14:07:00");
    EXPECT_EQ(Fields(STime(STime::CurrentTime())), "2008-03-05 14:07:09");
}

// On a frozen clock SlowDown moves the ticks on by its argument, whereas WaitFor takes the tick to
// reach, so waiting for 50 at tick 120 returns at once.
TEST(STime, WaitsLetTheClockRun) {
    toolbox::Clock::Freeze(100, 0);
    EXPECT_EQ(STime::Ticks(), 100u);
    STime::SlowDown(5);
    EXPECT_EQ(STime::Ticks(), 105u);
    EXPECT_EQ(STime::WaitFor(120), 120u);
    EXPECT_EQ(STime::WaitFor(50), 120u);
    // The checks above are expectations and do not leave the test, so the clock is set running
    // again even if one of them fails.
    toolbox::Clock::Thaw();
}

TEST(STime, IsDateTellsDatesFromNumbers) {
    TimeEnvironment environment("UTC", "en_US");
    const struct {
        const char* text;
        bool date;
    } cases[] = {
        {"", false},          {"3.5", false},     {"-12", false},     {"\"42\"", false},
        {"1 2", false},       {"''", false},      {"tomorrow", true}, {"March 5, 2008", true},
        {"2008-03-05", true}, {"'today'", false}, // the quotes stay for the translator  {"xyz",
                                                  // false},      {"never", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(STime::IsDate(c.text), c.date) << c.text;
    // Text that cannot be read as a date becomes "never" and not some default day.
    EXPECT_TRUE(STime::For("xyz").IsNever());
    EXPECT_EQ(Fields(STime::For("2008-03-05T10:00")), "2008-03-05 10:00:00");
}

} // namespace
