#include "LanguageFixture.h"

#include "foundation/DateTranslator.h"

#include <gtest/gtest.h>

namespace {

// A date as the date functions write it.
std::string Written(int year, int month, int day, int hour = 0, int minute = 0) {
    return LanguageTest::At(year, month, day).SetTime(hour, minute).AsString();
}

struct Case {
    const char* text;
    std::string value;
};

} // namespace

// Chapter 12 is due 20 Mar 2024 9:00 and was begun 10 Mar 2024; the clock stands at
// 15 Mar 2024 10:00.
TEST_F(LanguageTest, DateFunctionsBuildReadAndChangeDates) {
    const Case cases[] = {
        // built from fields, normalised by the calendar
        {"date(2009, 2, 30)", Written(2009, 3, 2)},
        {"date(2009, 2)", Written(2009, 1, 31)},
        {"date(2009, 2, 3, 14, 5)", Written(2009, 2, 3, 14, 5)},
        {"date(2009, 2, 3, 14)", Written(2009, 2, 3, 14)},
        {"date($Due)", Written(2024, 3, 20, 9)},
        // one field read, or replaced with the time of day kept
        {"day($Due)", "20"},
        {"month($Due)", "3"},
        {"year($Due)", "2024"},
        {"day($Due, 32)", Written(2024, 4, 1, 9)},
        {"day($Due, 0)", Written(2024, 2, 29, 9)},
        {"month($Due, 13)", Written(2025, 1, 20, 9)},
        {"year($Due, 2041)", Written(2041, 3, 20, 9)},
        {"day($Due, \" 5th\")", Written(2024, 3, 5, 9)},
        {"day($Due, x)", Written(2024, 3, 20, 9)},
        // the time of day
        {"time(date(2024, 3, 20, 9, 5))", "9:05"},
        {"time(date(2024, 3, 20))", "0:00"},
        {"time($Due, \"14:30\")", Written(2024, 3, 20, 14, 30)},
        {"time($Due, \"14x30\")", Written(2024, 3, 20, 14, 30)},
        {"time($Due, 14, 30)", Written(2024, 3, 20, 14, 30)},
        {"time($Due, \"14\")", Written(2024, 3, 20, 14)},
        {"time($Due, \"x:30\")", Written(2024, 3, 20, 9)},
        // distances, cut toward zero
        {"days($Begun, $Due)", "10"},
        {"days($Due, $Begun)", "-10"},
        {"days(date(2024, 3, 1), date(2024, 3, 2, 12))", "1"},
        {"days(date(2024, 3, 2, 12), date(2024, 3, 1))", "-1"},
        {"days($Due)", ""},
        {"minutes(date(2024, 3, 1), date(2024, 3, 1, 1, 30))", "90"},
        {"minutes(date(2024, 3, 1))", ""},
        // past the end of the 32-bit count, in February 2040
        {"days(date(2040, 2, 1), date(2041, 2, 1))", "366"},
        {"minutes(date(2040, 2, 7), date(2040, 2, 8))", "1440"},
        {"date(2041, 3, 1) - date(2041, 2, 1)", "28"},
        {"date(2041, 3, 1) > date(2040, 3, 1)", "true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(chapter, c.text), c.value) << c.text;
}

TEST_F(LanguageTest, DateOfAWordIsTheDateTheReaderGivesIt) {
    const std::string tomorrow = Eval(chapter, "date(\"tomorrow\")");
    EXPECT_EQ(tomorrow, DateTranslator::For("tomorrow").AsString());
    EXPECT_TRUE(DateTranslator::For(tomorrow).SameDayAs(At(2024, 3, 16)));
}

TEST_F(LanguageTest, BetweenComparesByTheValuesType) {
    const Case cases[] = {
        // numbers: the low end belongs to the range, the high end not
        {"between($Count, 4, 5)", "true"},
        {"between($Count, 2, 4)", ""},
        {"between($Count, 10, 2)", ""},
        // dates: both ends belong
        {"between($Due, $Begun, $Due)", "true"},
        {"between($Due, $Due, \"2024-03-21\")", "true"},
        {"between($Begun, $Due, \"2024-03-30\")", ""},
        // text, byte by byte: the low end belongs, the high end not
        {"between($Status, \"open\", \"p\")", "true"},
        {"between($Status, \"a\", \"open\")", ""},
        {"between($Status, \"Z\", \"p\")", "true"},
        {"between($Count, 1)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(chapter, c.text), c.value) << c.text;

    Node* hidden = Make("Hidden", projects);
    hidden->Set("Count", "4");
    EXPECT_EQ(Eval(hidden, "between($Count, 1, 9)"), "true");
    hidden->Hide(true);
    for (Node* note : {hidden, root, static_cast<Node*>(nullptr)})
        EXPECT_EQ(Eval(note, "between(5, 1, 9)"), "");
    delete hidden;
}
