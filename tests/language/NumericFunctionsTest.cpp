/*
 * Evaluates expression texts against the fixture's chapter and compares the written result,
 * character for character, with a pinned string. The two table tests share one row type and one
 * loop, so a new case is a new row. The random test instead predicts its results by drawing from
 * the same generator first.
 */
#include "LanguageFixture.h"

#include "foundation/RandomIndex.h"
#include "language/AAValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

struct Case {
    const char* text;
    std::string value;
};

} // namespace

TEST_F(LanguageTest, NumericFunctionsWriteSixSignificantDigits) {
    const Case cases[] = {
        {"sqrt(2)", "1.41421"},
        {"sqrt(1000000)", "1000"},
        {"sqrt(2000000000000)", "1.41421e+06"},
        {"abs(-0.5)", "0.5"},
        {"abs(\"-3 apples\")", "3"},
        {"abs(apples)", "0"},
        {"round(2.5)", "3"},
        {"round(-2.5)", "-3"},
        {"round(2.49)", "2"},
        {"radians(180)", "3.14159"},
        {"cos(0)", "1"},
        {"sin(0)", "0"},
        {"tan(0)", "0"},
        {"atan(1)", "0.785398"},
        {"log(1)", "0"},
        {"sqrt($Count)", "2"},
        {"sqrt", "0"},
        // the mathematics library's domain errors as the stream writes them
        {"log(0)", "-inf"},
        {"sqrt(-1)", "-nan"},
        // whole numbers: truncating division, the sign of the dividend
        {"mod(7, 2)", "1"},
        {"mod(7, 0)", "0"},
        {"mod(-7, 3)", "-1"},
        {"mod(7, -3)", "1"},
        {"mod(7.9, 2)", "1"},
        {"mod(7)", "0"},
        {"mod($Count, 3)", "1"},
        // a remainder by -1, even of the most negative number, is 0
        {"mod(7, -1)", "0"},
        {"mod(\"-9223372036854775808\", -1)", "0"},
        {"mod(\"-9223372036854775808\", 10)", "-8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(chapter, c.text), c.value) << c.text;
}

TEST_F(LanguageTest, SetFunctionsCountAndCompareMembers) {
    // The date rows are chosen so that text order would fail: as text, 3/5/24 sorts above 3/20/24,
    // and "never" sorts above any digit, yet it must come out as the minimum. Empty members do not
    // count, so "a;;b" has 2.
    const Case cases[] = {
        {"count(\"a;b;c\")", "3"},
        {"count(\"a;;b\")", "2"},
        {"count(\"\")", "0"},
        {"count($Tags)", "2"},
        // all members numbers: compared as numbers
        {"max(\"2;10;9\")", "10"},
        {"min(\"2;10;9\")", "2"},
        {"max(\" 2; -10.5 ;9\")", "9"},
        {"min(\"2;-10.5;9\")", "-10.5"},
        // any other member: compared as text
        {"max(\"2;10;x\")", "x"},
        {"min(\"2;10;x\")", "10"},
        {"max($Tags)", "red"},
        // all members times: compared as dates
        {"max(\"3/1/24, 9:00 AM;3/20/24, 9:00 AM;3/5/24, 9:00 AM\")", "3/20/24, 9:00 AM"},
        {"min(\"3/1/24, 9:00 AM;never;3/5/24, 9:00 AM\")", "never"},
        // an empty set is numeric
        {"max(\"\")", "0"},
        {"min(\"\")", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(chapter, c.text), c.value) << c.text;
}

TEST_F(LanguageTest, RandDrawsFromTheSharedGenerator) {
    std::srand(11);
    const long first = RandomIndex::Draw();
    const long second = RandomIndex::Draw();
    // Seeding again restarts the sequence, so the two calls below must each take one draw, in this
    // order, to meet first and second. The argument 1000 does not scale the result.
    std::srand(11);
    EXPECT_EQ(Eval(chapter, "rand()"), AAValue::WriteNumber(first / 2147483647.0));
    EXPECT_EQ(Eval(chapter, "rand(1000)"), AAValue::WriteNumber(second / 2147483647.0));
    for (int i = 0; i < 200; ++i) {
        const double x = AAValue::ReadDouble(Eval(chapter, "rand(-5)"));
        // Both bounds are inclusive: writing six digits can round a value just under 1 up to 1.
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 1);
    }
}
