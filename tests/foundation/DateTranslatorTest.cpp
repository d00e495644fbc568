/*
 * Turns typed text into dates with the clock frozen, so that relative words and missing times have
 * one right answer. Most tests hand a table of texts and expected times to one helper, which
 * builds a translator for each text and checks both its validity and its time. Two tests instead
 * hold one reading against another: the stamp reader, or the direct path for the fixed form,
 * against the general recognisers. The rest cover attributes read from a note, the cache of parsed
 * texts that the translators share, and the limit on length.
 */
#include "foundation/DateTranslator.h"

#include "support/TimeEnvironment.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Times are compared as text, so a failed check shows a readable date. Never is tested first
// because it has no calendar fields worth printing.
std::string Fields(const STime& t) {
    if (t.IsNever())
        return "never";
    const DateTimeRec r = t.GetDateTimeRec();
    char text[64];
    // Zero padding keeps the year at four digits, so 904 prints as 0904.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", r.year, r.month, r.day,
                  r.hour, r.minute, r.second);
    return text;
}

// Monday 3 March 2008, 14:07:09 in New York.
struct DateTranslatorTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so each one starts with this zone and locale
    // even after another has switched to de_DE.
    TimeEnvironment environment{"America/New_York", "en_US"};
    // The nine seconds matter: "today" is expected as 14:07:00, which shows that a time taken from
    // the clock is cut to the minute.
    void SetUp() override { TimeEnvironment::FreezeAt(2008, 3, 3, 14, 7, 9); }
};

struct Typed {
    const char* text;
    const char* time; // "never" for never; nullptr when no recogniser takes the text
};

void ExpectTranslations(std::initializer_list<Typed> cases) {
    for (const Typed& c : cases) {
        DateTranslator translator(c.text);
        // An invalid text and a valid "never" both give the time never, so only this check tells
        // them apart. No row calls Translate first; asking for validity has to be enough.
        EXPECT_EQ(translator.IsValid(), c.time != nullptr) << c.text;
        EXPECT_EQ(Fields(translator.GetTime()), c.time ? c.time : "never") << c.text;
    }
}

// A word picks the day and keeps the clock's hour and minute; an offset then moves the result, and
// a typed time replaces the hour and minute. "today -1 week" crosses the end of a leap February: 3
// March less 7 days is 25 February.
TEST_F(DateTranslatorTest, WordsForDays) {
    ExpectTranslations({
        {"never", "never"},
        {"Never mind", "never"},
        {"today", "2008-03-03 14:07:00"},
        {"Now", "2008-03-03 14:07:00"},
        {"yesterday", "2008-03-02 14:07:00"},
        {"tomorrow 9:00", "2008-03-04 09:00:00"},
        {"Tomorrow 9:30 pm", "2008-03-04 21:30:00"},
        {"today + 2 days", "2008-03-05 14:07:00"},
        {"today -1 week", "2008-02-25 14:07:00"},
        {"today +3 hours", "2008-03-03 17:07:00"},
        {"today +1 month 8:15", "2008-04-03 08:15:00"},
        {"yesterday 23:59:30", "2008-03-02 23:59:30"},
    });
}

// The clock stands on a Monday, so "Monday" has to go a full week ahead to the 10th, while "Wed"
// goes two days to the 5th. Offsets count from the day found: "Fri" is the 7th, and one week more
// is the 14th. "Wedding" and "Monument" begin like day names and must still be refused.
TEST_F(DateTranslatorTest, WeekdaysAreTheNextSuchDay) {
    ExpectTranslations({
        {"Monday", "2008-03-10 14:07:00"},
        {"monday", "2008-03-10 14:07:00"},
        {"Wed", "2008-03-05 14:07:00"},
        {"Mon.", "2008-03-10 14:07:00"},
        {"Sun", "2008-03-09 14:07:00"},
        {"Saturday 10:30", "2008-03-08 10:30:00"},
        {"Fri +1 week 10:30", "2008-03-14 10:30:00"},
        {"Wednesday - 1 day", "2008-03-04 14:07:00"},
        {"Wedding", nullptr},
        {"Monument", nullptr},
    });
}

// The fields are taken as written: 10:20:30+05:30 stays 10:20:30 and is not shifted to New York
// time. The years 1850 and 2041 lie outside what an unsigned 32-bit count of seconds from 1904 can
// hold.
TEST_F(DateTranslatorTest, ISO8601IgnoresTheZone) {
    ExpectTranslations({
        {"2008-03-05", "2008-03-05 14:07:00"},
        {"2008-03-05T10:20", "2008-03-05 10:20:00"},
        {"2008-03-05T10:20:30+05:30", "2008-03-05 10:20:30"},
        {"2008-03-05 10:20:30Z", "2008-03-05 10:20:30"},
        {"2041-12-31T23:59:59", "2041-12-31 23:59:59"},
        {"1850-07-04T00:00:00-08:00", "1850-07-04 00:00:00"},
    });
}

// The stamp reader takes only the saved form, and finds in it what the recognisers find.
TEST_F(DateTranslatorTest, AStampReadsAsTheRecognisersReadIt) {
    struct Case {
        const char* text;
        bool stamp;
    };
    // Month 13 and day 0 are refused, but a day, hour, minute or second that is too large is
    // carried: 31 February 2008 is 2 March, and 25:61:75 takes it on to 3 March, 02:02:15. The
    // other refusals are of shape, such as a blank for the T, a missing colon in the zone or a
    // fifth digit in the year.
    for (const Case& c : std::initializer_list<Case>{
             {"2008-03-05T10:20:30+05:30", true},
             {"1850-07-04T00:00:00-08:00", true},
             {"2041-12-31T23:59:59Z", true},
             {"2008-03-05T10:20:30", true},
             {"2008-02-31T25:61:75+00:00", true}, // carried into the next fields
             {"0904-01-01T00:00:00+00:00", true},
             {"2008-13-05T10:20:30+00:00", false},
             {"2008-03-00T10:20:30+00:00", false},
             {"2008-03-05 10:20:30+00:00", false},
             {"2008-03-05T10:20", false},
             {"2008-03-05T10:20:30+0530", false},
             {"2008-03-05T10:20:30 +05:30", false},
             {"12008-03-05T10:20:30+00:00", false},
             {"2008-3-05T10:20:30+00:00", false},
             {"2008-03-05T1a:20:30+00:00", false},
             {"", false},
         }) {
        // Zero seconds counts as never, so after a refusal the check below shows that no half-read
        // date was left in the caller's variable.
        STime time(0LL);
        EXPECT_EQ(DateTranslator::ReadStamp(c.text, time), c.stamp) << c.text;
        if (c.stamp) {
            DateTranslator translator(c.text);
            ASSERT_TRUE(translator.IsValid()) << c.text;
            EXPECT_EQ(Fields(time), Fields(translator.GetTime())) << c.text;
        } else {
            EXPECT_TRUE(time.IsNever()) << c.text;
        }
    }
}

// The recognisers without the direct reading of the fixed form.
struct RecognisersOnly : DateTranslator {
    using DateTranslator::DateTranslator;
    // Answering false sends each text on to the recognisers. During the base constructor a virtual
    // call would still reach the base's own version, so this works only if translation starts
    // after construction.
    bool FixedISO8601() override { return false; }
};

// Texts in the fixed form are mixed with near misses, such as a one-digit hour or a letter in the
// seconds. No outcome is written down for them; the two paths only have to agree, also where both
// refuse.
TEST_F(DateTranslatorTest, TheFixedFormReadsAsTheRecognisersReadIt) {
    for (const char* text : {
             "2024-03-15 01:00:00.000000",
             "2024-03-15T23:59:59",
             "2024-03-15 23:59:59Z",
             "2024-03-15T01:02:03+05:30",
             "2024-02-31 25:61:75",
             "2024-03-15 01:00:00 + 3 days",
             "2024-03-15 01:00:001",
             "2024-13-15 01:00:00",
             "2024-03-00 01:00:00",
             "2024-03-15x01:00:00",
             "2024-03-15 1:00:00",
             "2024-03-15",
             "0904-01-01 00:00:00",
             "2024-03-15 01:00:0a",
             "12024-03-15 01:00:00",
         }) {
        DateTranslator direct(text);
        RecognisersOnly recognisers(text);
        EXPECT_EQ(direct.IsValid(), recognisers.IsValid()) << text;
        EXPECT_EQ(Fields(direct.GetTime()), Fields(recognisers.GetTime())) << text;
        // Callers can ask for this flag after a translation, so a shortcut that gets the time
        // right must leave it as the long way does.
        EXPECT_EQ(direct.HasColon(), recognisers.HasColon()) << text;
    }
    // Agreement alone would let both paths be wrong in the same way, so one result is pinned; the
    // fraction is dropped.
    DateTranslator sent("2024-03-15 01:00:00.000000");
    EXPECT_EQ(Fields(sent.GetTime()), "2024-03-15 01:00:00");
}

// Two-digit years fall on both sides of 2000: 99 is 1999 and 39 is 2039. Twelve is the special
// hour: 12:30 pm stays 12:30, while 12:15 am becomes 00:15.
TEST_F(DateTranslatorTest, LocaleForms) {
    ExpectTranslations({
        {"March 5, 2008", "2008-03-05 14:07:00"},
        {"Mar 5, 2008", "2008-03-05 14:07:00"},
        {"3/5/08", "2008-03-05 14:07:00"},
        {"3/5/08, 2:07 PM", "2008-03-05 14:07:00"},
        {"3/5/08 12:30 pm", "2008-03-05 12:30:00"},
        {"3/5/08 12:15 am", "2008-03-05 00:15:00"},
        {"3/5/99", "1999-03-05 14:07:00"},
        {"3/5/39", "2039-03-05 14:07:00"},
        {"March 5, 2008 at 6:45:10 PM", "2008-03-05 18:45:10"},
        {"March 5, 2008 + 3 days", "2008-03-08 14:07:00"},
        {"March 5, 2008 - 1 week 9:00", "2008-02-27 09:00:00"},
    });
    // The translators made from here on read day first, so "05.03.08" is 5 March and not 3 May.
    TimeEnvironment::SetLocale("de_DE");
    ExpectTranslations({
        {"5. März 2008", "2008-03-05 14:07:00"},
        {"05.03.08", "2008-03-05 14:07:00"},
        {"05.03.08, 18:45", "2008-03-05 18:45:00"},
        {"5.3.2008 + 2 weeks", "2008-03-19 14:07:00"},
    });
}

// Blanks around a number are allowed and its fraction is dropped, so 90.9 is one minute and thirty
// seconds. 4294967296 is 2 to the 32nd: cut to 32 bits it would be 0, which means never, instead
// of a date in 2040.
TEST_F(DateTranslatorTest, NumbersAreSecondsSince1904) {
    ExpectTranslations({
        {"86400", "1904-01-02 00:00:00"},
        {"  90.9 ", "1904-01-01 00:01:30"},
        {"0", "never"},
        {"4294967296", "2040-02-06 06:28:16"},
    });
}

TEST_F(DateTranslatorTest, SlashDatesAndNamedMonths) {
    // In German the locale forms take day first and no "pm", so these reach the slash and
    // month-name readers.
    TimeEnvironment::SetLocale("de_DE");
    // "3/5/99" with a "pm" is read month first, as 5 March, unlike "13/5/2008". The month-name
    // reader minds the case of the name and the range of the day, hence the three refusals at the
    // end.
    ExpectTranslations({
        {"3/5/99 12:30:15 pm", "1999-03-05 12:30:15"},
        {"3/5/39 12:15 am", "2039-03-05 00:15:00"},
        {"13/5/2008", "2008-05-13 14:07:00"}, // the locale's form, day first
        {"March 5, 2008 9:05 pm", "2008-03-05 21:05:00"},
        {"March 5 2008", "2008-03-05 14:07:00"},
        {"5 March 2008 9:05 pm", "2008-03-05 21:05:00"},
        {"5 March 2008 + 3 days", "2008-03-08 14:07:00"},
        {"march 5, 2008 9:05 pm", nullptr},
        {"Smarch 5, 2008", nullptr},
        {"March 32, 2008", nullptr},
    });
}

TEST_F(DateTranslatorTest, TextThatIsNoDateIsNever) {
    ExpectTranslations({
        {"xyz", nullptr},
        {"2008-13-05T10:00", nullptr},
        {"-", nullptr},
        {"+", nullptr},
        {":", nullptr},
        {"'today'", nullptr},
    });
    // The month reader has set a time for "xyz" (month 0); it does not count.
    EXPECT_TRUE(STime::For("xyz").IsNever());
    // For the same text this For answers the current minute where STime's answers never, so its
    // result can't tell a failure from today.
    EXPECT_EQ(Fields(DateTranslator::For("xyz")), "2008-03-03 14:07:00");
    EXPECT_EQ(Fields(DateTranslator::For("tomorrow")), "2008-03-04 14:07:00");

    // These press on overflow and bad bytes: counts too long for 64 bits, a number of weeks that
    // fits until it is multiplied into seconds, 1e400 beyond the range of a double, and bytes that
    // are not UTF-8. Only the absence of an exception is required, not a particular date.
    const char* odd[] = {"99999999/99999999/99999999 99999999:99999999:99999999 pm",
                         "99999999999999999999999",
                         "2008-99999999999-01",
                         "today + 9223372036854775807 weeks",
                         "today -9223372036854775808 hours",
                         "$",
                         "$$$ + 3 days",
                         "March 99999999999, 2008",
                         "5 March 99999999999",
                         "\xff\xfe\x80 5, 2008",
                         "1e400",
                         "2008-03-05T99999999999:99",
                         "Mon +99999999999999999999 days"};
    for (const char* text : odd) {
        DateTranslator translator(text);
        EXPECT_NO_THROW(translator.GetTime()) << text;
        EXPECT_NO_THROW(translator.GetTime().AsString()) << text;
    }
}

TEST_F(DateTranslatorTest, TranslatesOnceAndReportsTheScan) {
    DateTranslator translator("3/5/08 10:00");
    EXPECT_TRUE(translator.Translate());
    EXPECT_TRUE(translator.Translate());
    EXPECT_TRUE(translator.HasColon());
    EXPECT_TRUE(translator.HasSlash());
    EXPECT_FALSE(translator.IsNumber());
    DateTranslator number(" 1.5 ");
    number.Translate();
    EXPECT_TRUE(number.IsNumber());
    // A second point makes the text no number, while the blanks around "1.5" above do no harm.
    DateTranslator points("1.5.2");
    points.Translate();
    EXPECT_FALSE(points.IsNumber());
}

// A note whose attributes hold texts.
struct TextNote {
    std::map<std::string, std::string> values;
    // A name the note doesn't hold gives empty text, not an exception.
    std::string GetString(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? "" : found->second;
    }
};

TEST_F(DateTranslatorTest, AttributeReferencesReadTheNote) {
    TextNote note{{{"Due", "2008-03-10T09:00"}, {"Start", "tomorrow"}}};
    // An attribute's text is translated in its turn, so "$Start" gives the day after the frozen
    // one. The offset and time then apply to that result: 10 March less a week is the 3rd, at
    // 17:30. "$Missing" finds no date, and its offset counts from the start of 1904.
    const struct {
        const char* text;
        const char* time;
    } cases[] = {
        {"$Due", "2008-03-10 09:00:00"},
        {"$Due + 3 days", "2008-03-13 09:00:00"},
        {"$Due-1 week 17:30", "2008-03-03 17:30:00"},
        {"$Start", "2008-03-04 14:07:00"},
        {"$Missing + 1 day", "1904-01-02 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fields(DateTranslator(c.text, &note).GetTime()), c.time) << c.text;
    // Without a note the reference is now.
    EXPECT_EQ(Fields(DateTranslator("$Due + 1 day").GetTime()), "2008-03-04 14:07:00");
    // Having the note's pointer type, this null picks the same constructor as &note does, so the
    // missing note has to be noticed at run time.
    TextNote* none = nullptr;
    EXPECT_EQ(Fields(DateTranslator("$Due", none).GetTime()), "2008-03-03 14:07:00");
}

TEST_F(DateTranslatorTest, LocaleParsesAreCached) {
    const std::string text = "March 17, 2008";
    EXPECT_EQ(Fields(STime::For(text)), "2008-03-17 14:07:00");
    EXPECT_TRUE(DateTranslator::cache.Has(text));
    // A second translator takes the time from the cache, not from a new parse.
    DateTranslator::cache.Add(text, STime(DateTimeRec{2001, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Fields(STime::For(text)), "2001-01-01 00:00:00");
    // What is cached is the date part before the offset, as parsed.
    EXPECT_EQ(Fields(STime::For("March 18, 2008 + 1 day")), "2008-03-19 14:07:00");
    // The key keeps the blank that stood before the plus sign; without it the lookup would miss.
    EXPECT_EQ(Fields(DateTranslator::cache.Get("March 18, 2008 ")), "2008-03-18 14:07:00");
    // A relative word has to stay out, since its meaning changes with the day.
    EXPECT_FALSE(DateTranslator::cache.Has("tomorrow"));
}

TEST(DateTranslatorCache, EmptiesItselfPastAThousandTexts) {
    DateTranslatorCache cache;
    // All 1001 texts stay, because the size is compared with the limit before a text is stored.
    // The next one finds more than a thousand, empties the cache and is then stored alone.
    for (int i = 1; i <= 1001; ++i)
        cache.Add("date " + std::to_string(i), STime(i));
    EXPECT_TRUE(cache.Has("date 1"));
    EXPECT_EQ(cache.Get("date 1001").GetNew(), 1001);
    cache.Add("date 1002", STime(1002));
    EXPECT_FALSE(cache.Has("date 1"));
    EXPECT_TRUE(cache.Has("date 1002"));
    // A missing text also gives never, so Has is needed to tell it from a stored never.
    EXPECT_TRUE(cache.Get("date 1").IsNever());
    cache.Add("date 1002", STime(7));
    EXPECT_EQ(cache.Get("date 1002").GetNew(), 7);
}

} // namespace

TEST_F(DateTranslatorTest, TextLongerThanAnyDateIsNoneAndReadsQuickly) {
    const std::size_t kMegabyte = 1 << 20;
    // Several of these would be read if they were shorter, such as the run of digits or the date
    // followed by blanks, so it is the length that refuses them.
    const std::string texts[] = {
        std::string(kMegabyte, '1'),
        std::string(kMegabyte, 'a'),
        "March 5, 2008" + std::string(kMegabyte, ' '),
        "2008-03-05 " + std::string(kMegabyte, '+'),
        "today + " + std::string(kMegabyte, '3') + " days",
        std::string(DateTranslator::kLongestDate + 1, '7'),
    };
    for (const std::string& text : texts) {
        DateTranslator translator(text);
        // Only the first 20 characters go into the message; a failure would otherwise print a
        // megabyte.
        EXPECT_FALSE(translator.IsValid()) << text.substr(0, 20);
        EXPECT_TRUE(translator.GetTime().IsNever()) << text.substr(0, 20);
        EXPECT_FALSE(STime::IsDate(text)) << text.substr(0, 20);
    }
    // Up to the longest form, texts read as before.
    EXPECT_TRUE(DateTranslator(std::string(DateTranslator::kLongestDate, '7')).IsValid());
    EXPECT_TRUE(DateTranslator("March 5, 2008" + std::string(200, ' ')).IsValid());
}
