/*
 * Feeds expression text to the parser and compares the printed tree, the error text and the
 * validity of the result. ParseText runs one parse and keeps those three as plain values, which
 * the table test and the validity test read. The last two tests call the static Parse instead,
 * with broken or very deeply nested input, where a tree must still come back.
 */
#include "language/AgentActionExpressionParser.h"

#include "TreePrinter.h"
#include "language/AAValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

struct Parsed {
    std::string tree;
    std::string error;
    bool valid;
};

// The caller owns the tree Parse returns, so it is printed and asked for its validity before the
// unique_ptr frees it on return. IsValid is called without a null check, which relies on Parse
// answering a tree even for bad text.
Parsed ParseText(const std::string& text, bool caseSensitive = false) {
    std::istringstream in(text);
    AgentActionExpressionParser parser(in, caseSensitive);
    std::unique_ptr<AAValue> root(parser.Parse());
    return {treeprinter::Print(root.get()), parser.GetError(), root->IsValid()};
}

struct TreeCase {
    const char* text;
    const char* tree;
    const char* error;
};

} // namespace

// The & and | operators share the loosest level and group from the left, so "a | b & c" becomes (&
// (| 'a' 'b') 'c'). The = and + operators also share a level: in "a & b = c + d" the comparison is
// made first and d is added to its result.
TEST(AgentActionExpressionParser, BuildsTheTreesOfItsGroupingRules) {
    const TreeCase cases[] = {
        {"", "<default>", ""},
        {"5", "#5", ""},
        {"-5", "(neg #5)", ""},
        {"+5", "'+5'", ""},
        {"5.0.1", "'5.0.1'", ""},
        {"3.14", "#3.14", ""},
        {"true", "?true", ""},
        {"a + b * c", "(+ 'a' (* 'b' 'c'))", ""},
        {"a * b + c", "(+ (* 'a' 'b') 'c')", ""},
        {"a - b - c", "(- (- 'a' 'b') 'c')", ""},
        {"a | b & c", "(& (| 'a' 'b') 'c')", ""},
        {"a & b = c + d", "(& 'a' (+ (= 'b' 'c') 'd'))", ""},
        {"a = 1 & b = 2", "(& (= 'a' #1) (= 'b' #2))", ""},
        {"(a + b) * c", "(* (paren (+ 'a' 'b')) 'c')", ""},
        {"$A != $B", "(!= $A $B)", ""},
        {"$A == $B", "(= $A $B)", ""},
        {"$A <= $B", "(<= $A $B)", ""},
        {"$A =< $B", "(= $A '<')", "Unexpected operator $B"},
        {"New York", "'New York'", ""},
        {"'Name'", "'Name'", ""},
        {"\"Name\"", "\"Name\"", ""},
        {"$A $B", "$A $B", ""},
        {"$Name(parent)", "$Name[parent]", ""},
        {"$Name (parent)", "$Name[parent]", ""},
        {"$1", "(group $1)", ""},
        {"Name(^A)", "(match Name /^A/)", ""},
        {"^value($Name)^ + 1", "(template ^value($Name)^ + 1)", ""},
        {"`date +%Y", "(shell 'date +%Y')", ""},
        {"(a + b", "(paren <default>)", "unclosed parenthesis"},
        {"$X.size", "$X", "Unexpected operator .size"},
        {"$A {x}", "$A", "Unexpected operator x"},
        {"$A +", "(+ $A <invalid>)", ""},
        {"!$Done", "(not $Done)", ""},
        {"~x", "(not 'x')", ""},
        {"-$Count * 2", "(* (neg $Count) #2)", ""},
        {"a, b, c", "'a', 'b', 'c'", ""},
        {"\"a\\tb\"", "\"a\tb\"", ""},
        {"\"open", "\"open\"", "unterminated expression: expected \""},
        {"a\\+b", "'a+b'", ""},
    };
    for (const auto& c : cases) {
        const Parsed parsed = ParseText(c.text);
        // Tree and error are compared separately because a failed parse can keep what it had read:
        // "$A =< $B" gives both a tree and an error.
        EXPECT_EQ(parsed.tree, c.tree) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

// The error text alone does not reveal a missing operand: "$A +" reports no error, and only
// IsValid shows the gap.
TEST(AgentActionExpressionParser, AMissingOperandMakesTheTreeInvalid) {
    EXPECT_FALSE(ParseText("$A +").valid);
    EXPECT_FALSE(ParseText("sum(children) = 1").valid);
    EXPECT_TRUE(ParseText("1 + (2 * 3)").valid);
}

TEST(AgentActionExpressionParser, EveryCallAnswersATree) {
    for (const char* text : {"", ")", "(((", "{", "\"", "$", "^", "`", ",", "=", "if", "links"}) {
        std::unique_ptr<AAValue> root(AgentActionExpressionParser::Parse(text, false));
        EXPECT_NE(root, nullptr) << text;
    }
}

TEST(AgentActionExpressionParser, DeepNestingEndsInAnInvalidNode) {
    const std::string text = std::string(5000, '(') + "1" + std::string(5000, ')');
    std::unique_ptr<AAValue> root(AgentActionExpressionParser::Parse(text, false));
    // Searching for the marker, not comparing the whole tree, leaves open at which depth the
    // parser gives up.
    EXPECT_NE(treeprinter::Print(root.get()).find("<invalid>"), std::string::npos);
}
