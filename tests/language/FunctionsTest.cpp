/*
 * Checks how single expressions are parsed, from the text to the node that comes back, with no
 * document or note behind it. The first two tests compare the whole tree in printed form, so a
 * changed name, argument or default shows up as a different string. The last two parse directly
 * and ask the root node for its validity, error text, priority and type. Every test runs through a
 * table and adds the expression to the failure message.
 */
#include "language/AgentActionExpressionParser.h"

#include "TreePrinter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Parse hands over a raw pointer, which the unique_ptr owns; the printed string is complete before
// the tree is freed.
std::string Tree(const std::string& text) {
    std::unique_ptr<AAValue> root(AgentActionExpressionParser::Parse(text, false));
    return treeprinter::Print(root.get());
}

} // namespace

// A name that is not known exactly is no error: it becomes a match node with the argument as its
// pattern. So "lowerCase($Name)" matches /$Name/, while "loweCase" is an accepted spelling.
TEST(Functions, NamesAreMatchedExactly) {
    const struct {
        const char* text;
        const char* tree;
    } cases[] = {
        {"lowercase($Name)", "(AALowercase $Name)"},
        {"loweCase($Name)", "(AALowercase $Name)"},
        {"lowerCase($Name)", "(match lowerCase /$Name/)"},
        {"rgb(1,2,3)", "(AARGB #1, #2, #3)"},
        {"RGB(1,2,3)", "(AARGB #1, #2, #3)"},
        {"Log(1)", "(match Log /1/)"},
        {"#first(2)", "(AAFirst #2)"},
        {"first(2)", "(AAFirst #2)"},
        {"#linkTo(x)", "(match #linkTo /x/)"},
        {"uppercase(a)", "(AAUppercase 'a')"},
        {"upperCase(a)", "(AAUppercase 'a')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tree(c.text), c.tree) << c.text;
}

// Absent arguments get a default and surplus ones are dropped: "sqrt" reads as #0, and "sqrt(4,
// 9)" keeps only #4. List forms print the full item list in brackets, then the expressions taken
// from it; a quoted "$Done" is parsed as an expression too.
TEST(Functions, ArgumentFormsReadTheirArguments) {
    const struct {
        const char* text;
        const char* tree;
    } cases[] = {
        {"sqrt", "(AASqrt #0)"},
        {"sqrt(4)", "(AASqrt #4)"},
        {"sqrt(4, 9)", "(AASqrt #4)"},
        {"inside(/Notes/Index)", "(AAInside '/Notes/Index')"},
        {"inside", "(AAInside <default>)"},
        {"mod(7,2)", "(AAMod #7, #2)"},
        {"date", "(AADate <default>)"},
        {"sum(children,$Width)", "(AASum [children|$Width] $Width)"},
        {"sum_if(children,$Done,$Width)", "(AASumIf [children|$Done|$Width] $Done $Width)"},
        {"any(children,\"$Done\")", "(AAAny [children|\"$Done\"] $Done)"},
        {"eval($Text)", "(AAEval  $Text)"},
        {"eval(parent,$Text)", "(AAEval parent $Text)"},
        {"exportedString(this)", "(AAExport this <default>)"},
        {"runCommand(\"wc -c\",$Text)", "(shell \"wc -c\" $Text)"},
        {"links(parent) outbound", "(AALinks parent outbound)"},
        {"links+1", "(AALinks this +)"},
        {"if ($A) {x} else {y}", "(AAIfExpression (paren $A) 'x' 'y')"},
        {"if ($A) {x} otherwise {y}", "(AAIfExpression (paren $A) 'x' <default>)"},
        {"sqrt(4) + 1", "(+ (AASqrt #4) #1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tree(c.text), c.tree) << c.text;
}

// Too few items still give a node, not null, so the root can be asked for its message. The name in
// it may differ from the one typed: "runCommand" reports as shell.
TEST(Functions, ListFormsRefuseTooFewItems) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"any(children)", "any: syntax error"},
        {"every(children)", "every: syntax error"},
        {"sum(children)", "sum: syntax error"},
        {"sum_if(children,$A)", "sum_if: syntax error"},
        {"avg_if(children,$A)", "avg_if: syntax error"},
        {"collect", "collect: syntax error"},
        {"collect_if(children,$A)", "collect_if: syntax error"},
        {"runCommand", "shell: syntax error"},
        {"eval()", "eval: syntax error"},
        {"exportedString", "export: syntax error"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<AAValue> root(AgentActionExpressionParser::Parse(c.text, false));
        EXPECT_FALSE(root->IsValid()) << c.text;
        std::vector<std::string> groups;
        EXPECT_EQ(root->Get(nullptr, std::string(), groups), c.message) << c.text;
    }
}

// The argument count can change the type: day(x) has type 2, day(x, 3) type 5.
TEST(Functions, PrecedenceAndValueTypes) {
    const struct {
        const char* text;
        int priority;
        int type;
    } cases[] = {
        {"sqrt(4)", 9997, 2},      {"count(a)", 9997, 2},  {"max(a)", 9997, -1},
        {"mod(4,3)", 9999, -1},    {"date(x)", 9999, 5},   {"day(x)", 9999, 2},
        {"day(x, 3)", 9999, 5},    {"inside(x)", 9999, 4}, {"word(x)", 9999, 4},
        {"collect(a,b)", 9999, 8}, {"sum(a,b)", 9999, 2},  {"any(a,b)", 9999, 8},
    };
    for (const auto& c : cases) {
        std::unique_ptr<AAValue> root(AgentActionExpressionParser::Parse(c.text, false));
        EXPECT_EQ(root->Priority(), c.priority) << c.text;
        EXPECT_EQ(root->AttributeType(nullptr), c.type) << c.text;
    }
}
