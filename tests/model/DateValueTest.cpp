/*
 * Checks date values: their text forms, the value that stands for no date, dates kept as words
 * until first used, ordering, and reference counting. The fixture fixes the zone to UTC and
 * freezes the clock, so texts and "today" have exact expected results. Tests that move the clock
 * do so between two reads of one value, to show when its date is settled.
 */
#include "model/DateValue.h"
#include "support/HeldValue.h"
#include "support/TimeEnvironment.h"

#include <gtest/gtest.h>

namespace {

class DateValueTest : public ::testing::Test {
protected:
    TimeEnvironment mEnvironment{"UTC", "en_US"};
    void SetUp() override { TimeEnvironment::FreezeAt(2008, 3, 5, 14, 7, 9); }

    // Seconds are zero, so the text forms expected below end in :00 before the offset.
    static STime At(int year, int month, int day, int hour, int minute) {
        return STime(DateTimeRec{SInt16(year), SInt16(month), SInt16(day), SInt16(hour),
                                 SInt16(minute), 0, 0});
    }
};

} // namespace

TEST_F(DateValueTest, NeverIsOneSharedValue) {
    for (const Value* never : {Value::ForDate(std::string("never")), Value::ForDate(std::string()),
                               Value::ForDate(SInt64(0)), Value::ForDate(std::string("no date")),
                               Value::Create(Value::kDate, ""),
                               // longer than any date: read as none, in linear time
                               Value::Create(Value::kDate, std::string(1 << 20, '1'))}) {
        // This compares pointers: texts that hold no date and a count of zero give the one shared
        // object, not merely an equal one.
        EXPECT_EQ(never, Value::Never);
        EXPECT_EQ(never->AsXML(), "never");
        EXPECT_EQ(never->AsString(), "never");
        EXPECT_FALSE(never->AsBoolean());
        // Deleting the shared value must not destroy it, since the following passes use it again.
        never->Delete();
    }
    // A never time handed in as a time is a value of its own.
    HeldValue own(Value::ForDate(STime(0LL)));
    // Comparing with Value::Never is therefore not enough to recognise a missing date; this one
    // differs in address but still reads "never".
    EXPECT_NE(own.value, Value::Never);
    EXPECT_EQ(own->AsXML(), "never");
}

TEST_F(DateValueTest, WritesItsTextForms) {
    HeldValue date(Value::ForDate(At(2008, 3, 5, 14, 7)));
    EXPECT_EQ(date->AsXML(), "2008-03-05T14:07:00+00:00");
    EXPECT_EQ(date->AsString(), At(2008, 3, 5, 14, 7).AsString());
    EXPECT_EQ(date->AsShortString(), At(2008, 3, 5, 14, 7).AsShortString());
    EXPECT_EQ(date->AsExportString("y-M0-D h:mm", nullptr), "2008-03-05 14:07");
    EXPECT_EQ(date->AsDate(), At(2008, 3, 5, 14, 7).GetNew());
    EXPECT_EQ(date->AsDouble(), double(date->AsDate()));
    // The unsigned form gives 0 even for a real date, so the count has to be read with AsDate or
    // AsDouble.
    EXPECT_EQ(date->AsUnsignedLong(), 0u);
    EXPECT_TRUE(date->AsBoolean());

    HeldValue typed(Value::ForDate(std::string("2008-03-05T14:07:00")));
    EXPECT_EQ(typed->AsXML(), "2008-03-05T14:07:00+00:00");
    // Dates past 2040 keep their whole count.
    HeldValue late(Value::ForDate(At(2050, 1, 1, 0, 0)));
    EXPECT_EQ(late->AsXML(), "2050-01-01T00:00:00+00:00");
    // The count no longer fits in 32 bits, so storing it in a narrower type would lose the date.
    EXPECT_GT(late->AsDate(), SInt64(0xFFFFFFFF));
}

TEST_F(DateValueTest, DeferredDatesTranslateOnceOnFirstUse) {
    // Quotes and parentheses both mark words to be translated later, and any text around them,
    // such as "due" and "please", is dropped.
    for (const std::string text : {"\"today\"", "(today)", "due \"today\" please"}) {
        HeldValue deferred(Value::ForDate(text));
        // Reading the words must not settle the date; if it did, the next check would give March 5
        // and not March 6.
        EXPECT_EQ(deferred->AsString(), "\"today\"") << text;
        // The clock moves on before the first use, and again after it.
        TimeEnvironment::FreezeAt(2008, 3, 6, 9, 0, 0);
        EXPECT_EQ(deferred->AsXML(), "2008-03-06T09:00:00+00:00") << text;
        TimeEnvironment::FreezeAt(2008, 3, 9, 9, 0, 0);
        // The first AsXML fixed the date at March 6, so moving the clock to March 9 changes
        // nothing.
        EXPECT_EQ(deferred->AsXML(), "2008-03-06T09:00:00+00:00") << text;
        EXPECT_EQ(deferred->AsString(), "\"today\"") << text;
        // The clock goes back to the fixture's time so that the next spelling starts from the same
        // state.
        TimeEnvironment::FreezeAt(2008, 3, 5, 14, 7, 9);
    }
    HeldValue unreadable(Value::ForDate(std::string("(no such day)")));
    EXPECT_EQ(unreadable->AsString(), "\"no such day\"");
    // Words that cannot be read as a date keep their text but count as never.
    EXPECT_EQ(unreadable->AsXML(), "never");
}

TEST_F(DateValueTest, SortsNeverLastAndEqualsByCalendarDay) {
    HeldValue morning(Value::ForDate(At(2008, 3, 5, 8, 0)));
    HeldValue evening(Value::ForDate(At(2008, 3, 5, 20, 0)));
    HeldValue nextDay(Value::ForDate(At(2008, 3, 6, 1, 0)));
    HeldValue never(Value::ForDate(SInt64(0)));
    EXPECT_EQ(morning->compare(evening.value), -1);
    EXPECT_EQ(evening->compare(morning.value), 1);
    // equal looks at the day and compare at the time, so 8:00 and 20:00 are equal although compare
    // gives -1. The 1:00 that follows is only five hours after 20:00, yet it falls on another day
    // and is not equal.
    EXPECT_TRUE(morning->equal(evening.value));
    EXPECT_FALSE(evening->equal(nextDay.value));
    // Never sorts after real dates, although its count of zero would place it first.
    EXPECT_EQ(morning->compare(never.value), -1);
    EXPECT_EQ(never->compare(morning.value), 1);
    EXPECT_EQ(never->compare(never.value), 0);
    HeldValue deferred(Value::ForDate(std::string("(today)")));
    EXPECT_EQ(deferred->compare(morning.value), 1); // resolved before comparing: now, 14:07
}

TEST_F(DateValueTest, IsCountedAndShared) {
    const Value* date = Value::ForDate(At(2008, 3, 5, 8, 0));
    const Value* copy = date->Clone();
    // Clone answers the same object with one more reference, so each of the two pointers needs its
    // own Delete.
    EXPECT_EQ(copy, date);
    date->Delete();
    // The value must still be alive after the first Delete; the second gives up the last reference
    // held here.
    EXPECT_EQ(copy->AsXML(), "2008-03-05T08:00:00+00:00");
    copy->Delete();
}
