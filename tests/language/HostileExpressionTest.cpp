// Long and deep expressions, as stored queries and rules bring them: each parses to a tree or to
// the invalid node, evaluates and is freed without deep recursion or quadratic cost.

#include "LanguageFixture.h"

#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string Repeated(const std::string& piece, int count) {
    std::string text;
    text.reserve(piece.size() * std::size_t(count));
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// first, then " op term" count - 1 times.
std::string Chain(const std::string& first, const std::string& op, const std::string& term,
                  int count) {
    return first + Repeated(" " + op + " " + term, count - 1);
}

std::unique_ptr<AAValue> Parsed(const std::string& text) {
    return std::unique_ptr<AAValue>(AgentActionExpressionParser::Parse(text, false));
}

std::string Evaluated(AAValue& root, Node* note = nullptr) {
    std::vector<std::string> groups;
    return root.Get(note, std::string(), groups);
}

struct Hostile {
    std::string text;
    bool valid;
    std::string value;
};

void Check(const std::vector<Hostile>& cases) {
    for (const auto& c : cases) {
        const std::string label =
            c.text.substr(0, 40) + "... (" + std::to_string(c.text.size()) + " characters)";
        std::unique_ptr<AAValue> root = Parsed(c.text);
        ASSERT_TRUE(root) << label;
        EXPECT_EQ(root->IsValid(), c.valid) << label;
        if (c.valid)
            EXPECT_EQ(Evaluated(*root), c.value) << label;
        else
            (void)Evaluated(*root);
    }
}

} // namespace

TEST(HostileExpression, PrefixRunsAndNestingStayWithinTheBound) {
    const int kDeep = AgentActionExpressionParser::kDeepestNesting;
    Check({
        // prefix runs past the nesting bound give the invalid node
        {Repeated("-", 10000) + "1", false, ""},
        {Repeated("-", 100000) + "1", false, ""},
        {Repeated("!", 10000) + "true", false, ""},
        {Repeated("!", 100000) + "true", false, ""},
        {Repeated("~", 100000) + "true", false, ""},
        {Repeated("-!~", 40000) + "1", false, ""},
        {"1 + " + Repeated("-", 100000) + "1", false, ""},
        // within it they still apply
        {Repeated("!", kDeep - 2) + "true", true, "true"},
        {Repeated("!", kDeep - 3) + "true", true, ""},
        {"-" + Repeated("!", 10) + "true", true, ""},
        // nesting past the bound ends in the invalid node inside the groups
        {Repeated("(", 100000) + "1" + Repeated(")", 100000), true, ""},
        {Repeated("(", kDeep - 1) + "7" + Repeated(")", kDeep - 1), true, "7"},
        {Repeated("(1 + ", kDeep - 1) + "1" + Repeated(")", kDeep - 1), true,
         std::to_string(kDeep)},
    });
}

TEST(HostileExpression, LongChainsAreLinearAndShallow) {
    Check({
        // long chains of one operator
        {Chain("1", "+", "1", 30000), true, "30000"},
        {Chain("100000", "-", "1", 30000), true, "70001"},
        {Chain("0", "|", "0", 29999) + " | 1", true, "1"},
        {Chain("1", "|", "0", 30000), true, "1"},
        {Chain("1", "&", "1", 30000), true, "1"},
        {Chain("1", "&", "1", 29999) + " & 0", true, "0"},
        {Chain("true", "&", "true", 30000), true, "true"},
        {Chain("1", "=", "1", 30000), true, "1"},
        {Chain("2", "*", "1", 30000), true, "2"},
        // mixed operators, precedence kept
        {Chain("1", "+", "2 * 3", 30000), true, "179995"},
        // invalid anywhere makes the chain invalid
        {Chain("1", "+", "1", 15000) + " + " + Repeated("-", 200) + "1" +
             Chain("", "+", "1", 15000),
         false, ""},
    });
}

TEST(HostileExpression, ArgumentListsHaveNoItemLimit) {
    std::string text = "1";
    for (int i = 2; i <= 100000; ++i)
        text += ", " + std::to_string(i);
    std::unique_ptr<AAValue> root = Parsed(text);
    int items = 0;
    AAValue* last = nullptr;
    for (AAValue* item = root.get(); item; item = item->GetNextValue()) {
        ++items;
        last = item;
        EXPECT_TRUE(item->IsValid());
    }
    EXPECT_EQ(items, 100000);
    EXPECT_EQ(Evaluated(*last), "100000");

    // Each item is an expression of its own, read as before.
    root = Parsed("1 + 2, \"a\" + \"b\", 3 * 4");
    ASSERT_TRUE(root->GetNextValue() && root->GetNextValue()->GetNextValue());
    EXPECT_EQ(Evaluated(*root), "3");
    EXPECT_EQ(Evaluated(*root->GetNextValue()), "ab");
    EXPECT_EQ(Evaluated(*root->GetNextValue()->GetNextValue()), "12");
    EXPECT_EQ(root->GetNextValue()->GetNextValue()->GetNextValue(), nullptr);
}

TEST_F(LanguageTest, LongDateChainsKeepTheirOrderOfReading) {
    // Moving a date back by a text reads the text first, at every level of the chain.
    std::string text = "$Due";
    for (int i = 0; i < 30000; ++i)
        text += " - \"1 minute\"";
    EXPECT_EQ(Eval(chapter, text), std::to_string(At(2024, 2, 28, 13).GetNew()));
    EXPECT_EQ(Eval(chapter, "$Due - \"1 day\" + \"2 days\" - \"1 week\""),
              std::to_string(At(2024, 3, 14, 9).GetNew()));
}

TEST_F(LanguageTest, DatesPastTheThirtyTwoBitCount) {
    chapter->Set("Started", Value::ForDate(At(2041, 6, 1, 12)));
    const struct {
        const char* text;
        std::string value;
    } cases[] = {
        {"$Started + \"1 day\"", std::to_string(At(2041, 6, 2, 12).GetNew())},
        {"$Started - \"1 day\"", std::to_string(At(2041, 5, 31, 12).GetNew())},
        {"$Due + \"77 years\"", std::to_string(At(2101, 3, 20, 9).GetNew())},
        {"$Started - $Due", "6282"},
        {"$Started - \"2100-01-01\"", "-21398"},
        {"$Started > \"2040-03-01\"", "true"},
        {"$Started < \"2100-01-01\"", "true"},
        {"$Started < \"2041-01-01\"", ""},
        {"$Started = \"2041-06-01\"", "true"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(chapter, c.text), c.value) << c.text;
}

TEST_F(LanguageTest, LongChainsReadTheirOperandsLeftToRight) {
    // A pattern's groups are there for the operands to its right, and only for them.
    EXPECT_EQ(Eval(chapter, "Name(Ch(.*)) & $1 = \"apter 12\""), "true");
    EXPECT_EQ(Eval(chapter, "$1 = \"apter 12\" & Name(Ch(.*))"), "");
    const std::string after = Repeated(" & $1 = \"apter 12\"", 2000);
    EXPECT_EQ(Eval(chapter, "$1 != \"apter 12\" & Name(Ch(.*))" + after), "true");
    EXPECT_EQ(Eval(chapter, "$1 = \"apter 12\" & Name(Ch(.*))" + after), "");
    // "|" reads no further than the first true operand.
    EXPECT_EQ(Eval(chapter, Chain("0", "|", "0", 2000) + " | Name(Ch(.*)) | $1"), "true");
    EXPECT_EQ(Eval(chapter, Chain("1", "|", "Name(Ch(.*))", 2000) + " | $1 = \"\""), "1");
}
