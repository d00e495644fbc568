#include "toolbox/sys/DateTime.h"
#include "support/TimeEnvironment.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(DateTime, LocalTimesAroundAChangeOfOffsetReadOneWayEverywhere) {
    constexpr long kHour = 3600;
    const struct {
        const char* zone;
        int year, month, day, hour, minute;
        long offset;
        bool happens;
    } cases[] = {
        // Twice-happening times read as the earlier moment, east and west of GMT and south.
        {"Europe/Berlin", 2021, 10, 31, 2, 30, 2 * kHour, true},
        {"Europe/Berlin", 2021, 10, 31, 2, 0, 2 * kHour, true},
        {"America/New_York", 2021, 11, 7, 1, 30, -4 * kHour, true},
        {"America/New_York", 2021, 11, 7, 1, 0, -4 * kHour, true},
        {"Australia/Sydney", 2021, 4, 4, 2, 30, 11 * kHour, true},
        // Times skipped when the clocks go forward take the offset that follows.
        {"Europe/Berlin", 2021, 3, 28, 2, 30, 2 * kHour, false},
        {"America/New_York", 2021, 3, 14, 2, 30, -4 * kHour, false},
        {"Australia/Sydney", 2021, 10, 3, 2, 30, 11 * kHour, false},
        // Either side of the changes, the offset in force.
        {"Europe/Berlin", 2021, 10, 31, 3, 0, kHour, true},
        {"Europe/Berlin", 2021, 10, 31, 1, 59, 2 * kHour, true},
        {"Europe/Berlin", 2021, 3, 28, 1, 59, kHour, true},
        {"Europe/Berlin", 2021, 3, 28, 3, 0, 2 * kHour, true},
        {"America/New_York", 2021, 11, 7, 2, 0, -5 * kHour, true},
        {"America/New_York", 2021, 3, 14, 3, 0, -4 * kHour, true},
        {"Australia/Sydney", 2021, 4, 4, 3, 0, 10 * kHour, true},
        {"Australia/Sydney", 2021, 10, 3, 3, 0, 11 * kHour, true},
        {"Australia/Sydney", 2021, 7, 1, 12, 0, 10 * kHour, true},
        // Past the 32-bit count of seconds since 1904.
        {"Europe/Berlin", 2041, 10, 27, 2, 30, 2 * kHour, true},
        {"America/New_York", 2100, 1, 1, 0, 0, -5 * kHour, true},
    };
    TimeEnvironment environment("UTC", "en_US");
    for (const auto& c : cases) {
        TimeEnvironment::SetZone(c.zone);
        const SInt64 local =
            toolbox::SecondsFromFields(c.year, c.month, c.day, c.hour, c.minute, 0);
        const long offset = toolbox::GMTOffsetAtLocal(local);
        EXPECT_EQ(offset, c.offset) << c.zone << ' ' << c.year << '-' << c.month << '-' << c.day
                                    << ' ' << c.hour << ':' << c.minute;
        // The moment found has the offset it was read with, unless the time never happened.
        if (c.happens) {
            EXPECT_EQ(toolbox::GMTOffsetAtGMT(local - offset), offset) << c.zone;
        }
    }
}

TEST(DateTime, FieldsOfSecondsReadBackAsTheSameSeconds) {
    std::mt19937_64 random(5);
    // Up to 2^55 seconds, a billion years: years past 32 bits wrap.
    std::vector<SInt64> seconds = {
        0, -1, 1, 86399, 86400, -86400, -86401, SInt64(1) << 55, -(SInt64(1) << 55)};
    for (int shift = 9; shift < 64; shift += 3)
        for (int i = 0; i < 20; ++i) {
            const SInt64 s = SInt64(random() >> shift);
            seconds.push_back(s);
            seconds.push_back(-s);
        }
    for (SInt64 s : seconds) {
        const LongDateRec r = toolbox::FieldsFromSeconds(s);
        EXPECT_EQ(toolbox::SecondsFromFields(r.year, r.month, r.day, r.hour, r.minute, r.second), s)
            << s;
        EXPECT_TRUE(r.month >= 1 && r.month <= 12 && r.day >= 1 && r.day <= 31) << s;
    }
}

// The offsets kept for a zone follow a change of zone: at once outside a hold, at the first
// date of each hold within one, and when the hold ends.
TEST(DateTime, KeptOffsetsFollowAChangeOfZoneAtEachHoldsFirstDate) {
    constexpr long kHour = 3600;
    const SInt64 summer = toolbox::SecondsFromFields(2021, 7, 1, 12, 0, 0);
    TimeEnvironment environment("Europe/Berlin", "en_US");
    toolbox::LocalZoneOffsets offsets;
    EXPECT_EQ(offsets.At(summer), 2 * kHour);
    TimeEnvironment::SetZone("America/New_York");
    EXPECT_EQ(offsets.At(summer), -4 * kHour);
    {
        toolbox::StSameZone hold;
        TimeEnvironment::SetZone("Australia/Sydney");
        EXPECT_EQ(offsets.At(summer), 10 * kHour);
        {
            toolbox::StSameZone inner;
            EXPECT_EQ(offsets.At(summer), 10 * kHour);
        }
        EXPECT_EQ(offsets.At(summer), 10 * kHour);
    }
    {
        toolbox::StSameZone hold;
        EXPECT_EQ(offsets.At(summer), 10 * kHour);
    }
    TimeEnvironment::SetZone("Europe/Berlin");
    {
        toolbox::StSameZone hold;
        EXPECT_EQ(offsets.At(summer), 2 * kHour);
    }
    TimeEnvironment::SetZone("UTC");
    EXPECT_EQ(offsets.At(summer), 0);
}
