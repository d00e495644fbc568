/*
 * Checks how action text is cut into statements, when an action counts as valid or as doing
 * nothing, and how operators, single expressions and argument lists are read. Describe flattens a
 * parsed action into one line, so the first test can compare kinds, operators and operands as
 * plain strings. Each action is built or evaluated with a null first argument, so the results rest
 * on the text alone.
 */
#include "language/Action.h"

#include "TreePrinter.h"
#include "language/AAToken.h"

#include <gtest/gtest.h>

namespace {

// One line per statement: its kind and its parts.
std::string Describe(const std::string& text) {
    AgentAction action(nullptr, text);
    std::string out;
    for (std::size_t i = 0; i < action.size(); ++i) {
        const AAToken* s = action.Statement(i);
        if (!out.empty())
            out += "; ";
        if (auto* a = dynamic_cast<const AAAssign*>(s)) {
            // Objects of the |= and &= kinds also pass the AAAssign cast, so the narrower types
            // must be tried before falling back to "=".
            const char* op = dynamic_cast<const AAOrAssign*>(s)    ? "|="
                             : dynamic_cast<const AAAndAssign*>(s) ? "&="
                                                                   : "=";
            // AttributeToken splits the left side into name and path: "$Color(parent)" gives Color
            // and parent, printed as Color[parent].
            const AttributeToken left(a->LeftSide());
            out += left.Name() + (left.Path().empty() ? "" : "[" + left.Path() + "]") + " " + op +
                   " " + treeprinter::Print(a->Value());
        } else if (auto* f = dynamic_cast<const AAIf*>(s)) {
            // Only the number of statements in each branch is printed. A null branch fails the
            // cast and counts as 0, so "else 0" does not tell a missing else from an empty one.
            out += "if " + treeprinter::Print(f->Condition()) + " then " +
                   std::to_string(dynamic_cast<const AgentAction*>(f->Then())
                                      ? dynamic_cast<const AgentAction*>(f->Then())->size()
                                      : 0) +
                   " else " +
                   std::to_string(dynamic_cast<const AgentAction*>(f->Else())
                                      ? dynamic_cast<const AgentAction*>(f->Else())->size()
                                      : 0);
        } else if (auto* e = dynamic_cast<const AAExpressionToken*>(s)) {
            out += "run " + treeprinter::Print(e->Value());
        } else if (auto* st = dynamic_cast<const AAStamp*>(s)) {
            out += "stamp " + st->Name();
        }
    }
    return out;
}

} // namespace

TEST(AgentAction, CutsItsTextIntoStatements) {
    // An empty expectation means Describe had nothing to print: "ifx=1" becomes neither an if nor
    // a stamp, and an unknown word after the if block loses the whole if.
    const struct {
        const char* text;
        const char* statements;
    } cases[] = {
        {"$Color=red;$Badge=star", "Color = 'red'; Badge = 'star'"},
        {"$Color=red;", "Color = 'red'"},
        {"Color = red", "Color = 'red'"},
        {"$Color(parent)=red", "Color[parent] = 'red'"},
        {"$Done|=true", "Done |= ?true"},
        {"$Color&=red", "Color &= 'red'"},
        {"$Count = $Count + 1", "Count = (+ $Count #1)"},
        {"$Color =", "Color = <default>"},
        {"$Text=\"Hi $Name\"", "Text = \"Hi $Name\""},
        {"if($Checked){$Color=red} else {$Color=blue}", "if (paren $Checked) then 1 else 1"},
        {"if($Checked){$Color=red}", "if (paren $Checked) then 1 else 0"},
        {"if($A){$B=1;$C=2}", "if (paren $A) then 2 else 0"},
        {"if($Checked){$Color=red} otherwise {$Color=blue}", ""},
        {"ifx=1", ""},
        {"linkTo(/Notes/Index)", "run (AALinkTo (/ '/Notes' 'Index'))"},
        {"Make it red", "stamp Make it red"},
        {"$A = 1; Finish up", "A = #1; stamp Finish up"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(c.text), c.statements) << c.text;
}

// Having a statement is not enough: "$A = sum(children)" yields one, as the next test shows, yet
// the action is invalid. An action without statements is invalid too.
TEST(AgentAction, ValidOnlyWithStatementsThatAllParse) {
    EXPECT_FALSE(Action::Create(nullptr, "")->IsValid());
    EXPECT_FALSE(Action::Create(nullptr, "ifx=1")->IsValid());
    EXPECT_FALSE(Action::Create(nullptr, "$A = sum(children)")->IsValid());
    EXPECT_TRUE(Action::Create(nullptr, "$A = 1")->IsValid());
}

// Only an action without a statement may be passed by: one whose statement does not parse
// whole still runs it.
TEST(AgentAction, DoesNothingOnlyWithoutStatements) {
    const struct {
        const char* text;
        bool nothing;
    } cases[] = {
        {"", true},        {";", true},
        {"ifx=1", true},   {"$A = sum(children)", false},
        {"$A = 1", false}, {"Make it red", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Action::Create(nullptr, c.text)->DoesNothing(), c.nothing) << c.text;
}

// A token is given only for a complete operator: "|" must be followed by "=", so "|x" leaves the
// token empty and sets the error instead.
TEST(AgentActionOperatorParser, ReadsTheAssignmentOperators) {
    const struct {
        const char* text;
        const char* token;
        const char* error;
    } cases[] = {{"=", "=", ""},
                 {"|=", "|=", ""},
                 {"&=", "&=", ""},
                 {"|x", "", "Incomplete operator:|"},
                 {"x", "", "Illegal operator"}};
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        AgentActionOperatorParser parser(in);
        EXPECT_EQ(parser.Token(), c.token) << c.text;
        EXPECT_EQ(parser.GetError(), c.error) << c.text;
    }
}

TEST(Action, EvaluatesOneExpression) {
    EXPECT_EQ(Action::Evaluate(nullptr, "1+1"), "2");
    EXPECT_EQ(Action::Evaluate(nullptr, "\"a\" + \"b\""), "ab");
}

// Items are counted from 0. (2*3) is worked out to 6, the quoted "4.5" becomes a number, and x
// gives 0. Indexes 3 and -1 lie outside the three items and give 0 as well, so the result alone
// does not tell a missing item from a zero.
TEST(ActionArgList, EvaluatesItemsAsNumbers) {
    const ActionArgList list("(2*3),\"4.5\",x", ',');
    EXPECT_EQ(list.GetFor(nullptr, 0), 6);
    EXPECT_EQ(list.GetFor(nullptr, 1), 4.5);
    EXPECT_EQ(list.GetFor(nullptr, 2), 0);
    EXPECT_EQ(list.GetFor(nullptr, 3), 0);
    EXPECT_EQ(list.GetFor(nullptr, -1), 0);
}
