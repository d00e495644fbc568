/*
 * Checks the text that operator expressions evaluate to. An expression is parsed and evaluated
 * with no note and no captured groups, so its result depends only on its literals and on the
 * commands it runs. Tables pair expressions with results, and separate tests cover skipped
 * operands, huge repeat counts and long chains.
 */
#include "language/AgentActionExpressionParser.h"

#include "language/AAValue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string Value(const std::string& text) {
    std::unique_ptr<AAValue> root(AgentActionExpressionParser::Parse(text, false));
    std::vector<std::string> groups;
    return root->Get(nullptr, std::string(), groups);
}

} // namespace

TEST(AABinaryOperator, ChoosesItsKindFromItsOperands) {
    // The same operator answers differently by kind: 10 < 9 compares numbers and gives 0, while
    // the quoted "10" and "9" compare as text and give true. Numeric tests answer 1 or 0; string
    // and boolean tests answer true or nothing.
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        // numbers
        {"7 / 2", "3.5"},
        {"1 / 3", "0.333333"},
        {"2000000 * 1", "2e+06"},
        {"10 < 9", "0"},
        {"10 > 9", "1"},
        {"2 = 2.0", "1"},
        {"5 - 7", "-2"},
        {"0 | 1", "1"},
        {"0 & 1", "0"},
        {"3 >= 3", "1"},
        {"1 / 0", "inf"},
        // strings
        {"\"10\" < \"9\"", "true"},
        {"\"b\" > \"a\"", "true"},
        {"\"a\" = \"A\"", ""},
        {"\"a\" != \"A\"", "true"},
        {"1 + \"a\"", "1a"},
        {"\"a\" + 1", "a1"},
        {"\"a\" - \"b\"", "a-b"},
        {"\"a\" / \"b\"", "ab"},
        {"3 * \"ab\"", "ababab"},
        {"\"ab\" * 3", "ababab"},
        {"\"ab\" * 0", "ab0"},
        {"\"x\" * \"y\"", "xy"},
        {"\"\" * \"y\"", "y"},
        {"-2 * \"ab\"", ""},
        {"\"0\" | \"\"", ""},
        {"\"\" | \"untitled\"", "untitled"},
        {"\"x\" & \"y\"", "true"},
        {"\"x\" & \"0\"", ""},
        // booleans
        {"true = true", "true"},
        {"true = false", ""},
        {"false | true", "true"},
        {"true & false", ""},
        {"true + true", ""},
        // missing operand: the string form
        {"\"a\" +", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.text), c.value) << c.text;
}

TEST(AABinaryOperator, LogicalOperatorsReadTheRightOnlyWhenNeeded) {
    // The right side would run a command that leaves a trace.
    EXPECT_EQ(Value("1 | runCommand(\"exit 1\")"), "1");
    EXPECT_EQ(Value("\"yes\" | `echo no"), "yes");
    // An empty left side makes the command run, and the newline that echo prints comes back as a
    // carriage return.
    EXPECT_EQ(Value("\"\" | `echo no"), "no\r");
}

TEST(AABinaryOperator, HugeRepeatCountsGiveNothing) {
    EXPECT_EQ(Value("2000000000 * \"abc\""), "");
    EXPECT_EQ(Value("\"abc\" * 2000000000"), "");
    // A count read from a quotient with no whole-number form (0 / 0) is no count.
    EXPECT_EQ(Value("\"x\" / \"\" * \"ab\""), "xab");
}

TEST(AABinaryOperator, ChainsOfRepeatsEvaluateEachOperandOnce) {
    std::string text = "\"#\"";
    // Each turn nests the expression one level deeper. Evaluating an operand twice at each level
    // would double the work 200 times over, so the test would never finish. With no number on
    // either side, the strings are simply joined.
    for (int i = 0; i < 200; ++i)
        text += " * \"*\"";
    EXPECT_EQ(Value(text), "#" + std::string(200, '*'));
}

TEST(AAUnaryOperator, NegationAndNot) {
    // Text that is not a number negates as zero, giving -0. For the not operator, "0", "00" and
    // the empty string count as false, while "x" counts as true.
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"-4", "-4"},      {"-\"abc\"", "-0"},  {"-(2 * 3)", "-6"}, {"-true", ""},
        {"-false", ""},    {"!\"0\"", "true"},  {"!\"5\"", ""},     {"!\"x\"", ""},
        {"!\"\"", "true"}, {"!\"00\"", "true"}, {"!false", "true"}, {"!(1 = 2)", "true"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.text), c.value) << c.text;
}

TEST(AAValue, ReadsWholeNumbersAsTheStreamDoes) {
    // Leading spaces are skipped and reading stops at the first character that cannot continue a
    // whole number, so "7.9" gives 7. Text that yields no number gives 0.
    const struct {
        const char* text;
        long value;
    } cases[] = {{"7.9", 7}, {"-3x", -3}, {"x", 0}, {" 12abc", 12}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AAValue::ReadLong(c.text), c.value) << c.text;
}
