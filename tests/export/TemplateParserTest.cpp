// The template language character by character: carets, names, arguments, conditions and
// what is not well formed.

#include "TemplateFixture.h"
#include "export/ExportElementParser.h"
#include "export/LiteralElement.h"
#include "export/MarkupExportElement.h"

#include <fstream>

namespace {

// Renders short templates against the fixture's notes and compares the page, or parses them and
// compares the tree, to pin down how the template language is read. Parse and Shape look at a tree
// without rendering it, while the tables of cases go through the fixture's Render. The nesting
// tests drive arguments and conditions to great depth. They end by checking that the shared
// counters, ExportElement::EvaluationNesting and ExportElementParser::Nesting(), are back at 0,
// because a level left behind would count against whatever is parsed or rendered next.
std::unique_ptr<ExportElement> Parse(const std::string& text) {
    std::istringstream in(text);
    return ExportElement::FromStream(in);
}

// The element kinds of a root's children, for the shape of a parse.
std::string Shape(const ExportElement& root) {
    std::string shape;
    // Direct children only; nothing below them is shown. Literals are quoted so that an empty one
    // is still visible, as '' in "'A' title ''".
    for (const auto& child : root.Children()) {
        if (!shape.empty())
            shape += " ";
        if (const auto* literal = dynamic_cast<const LiteralElement*>(child.get()))
            shape += "'" + literal->Text() + "'";
        else if (const auto* code = dynamic_cast<const MarkupExportElement*>(child.get()))
            shape +=
                code->Name() + (code->Arguments().empty() ? "" : "(" + code->Arguments() + ")");
    }
    return shape;
}

} // namespace

TEST_F(TemplateTest, CaretsNamesAndArgumentsReadAsThePageWritesThem) {
    // Arguments may stand before the closing caret or right after it: ^value(1+1)^ and
    // ^value^(1+1) both give 2, but the space in ^value^ (1+1) leaves the parenthesis as text.
    // Inner parentheses are balanced, and one that is escaped or quoted does not end the argument.
    // An unknown name is written back behind a caret and a space, whereas something that cannot
    // start a name, such as 9x, keeps its caret directly before it.
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"^^", "^"},
        {"^^^^", "^^"},
        {"a^^b", "a^b"},
        {"x ^ y", "x y"},
        {"x ^  y", "x  y"},
        {"^TITLE^ and ^Title^", "Book and Book"},
        {"^title ^", "Book ^"},
        {"^value^(1+1)", "2"},
        {"^value(1+1)^", "2"},
        {"^value^ (1+1)", " (1+1)"},
        {"^comment(a(b)c)^", "<!-- a(b)c -->"},
        {"^comment(a\\)b)^", "<!-- a\\)b -->"},
        {"^comment(\"a)b\")^", "<!-- \"a)b\" -->"},
        {"^comment(x) rest", "<!-- x --> rest"},
        {"^foo^", "^ foo"},
        {"^foo(1,2)^", "^ foo(1,2)"},
        {"^foo(a, b)^", "^ foo(a, b)"},
        {"^9x^", "^9x"},
        {"^_x^", "^_x"},
        {"^(x)^", "^(x)"},
        {"^!", "^!"},
        {"x^", "x^"},
        // An unclosed parenthesis or quote leaves the code without arguments and eats the rest.
        {"^comment(abc", "<!--  -->"},
        {"^comment(\"abc) more", "<!--  -->"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text), c.page) << c.text;
}

TEST_F(TemplateTest, ConditionsPairTheirElseAndEndifWithTheInnermostOpenIf) {
    // Done already holds for book, so with Checked false the cases can steer into either branch.
    book->SetBoolean("Checked", false);
    // Each ^else^ flips the output again, so a second one returns to the first state:
    // A^else^B^else^C gives AC when the condition is true and BC when it is false. An ^if^ left
    // open runs to the end of the template, and an empty, blank or absent condition is false.
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"^if(Done)^A^else^B^endif^", "A"},
        {"^if(Checked)^A^else^B^endif^", "B"},
        {"^if(Done)^A^else^B^else^C^endif^", "AC"},
        {"^if(Checked)^A^else^B^else^C^endif^", "BC"},
        {"^if(Done)^^if(Checked)^1^else^2^endif^^else^3^endif^", "2"},
        {"^if(Checked)^^if(Done)^1^else^2^endif^^else^3^endif^", "3"},
        {"^if(Done)^A", "A"},
        {"^if(Done)^", ""},
        {"^if()^A^else^B^endif^", "B"},
        {"^if( )^A^else^B^endif^", "B"},
        {"^if^A^else^B^endif^", "B"},
        {"^not()^", " true "},
        {"^not(Done)^", " false "},
        {"^else^^endif^x", "x"},
        // A condition is decided by its first element alone.
        {"^if(^get(Checked)^ and more)^A^else^B^endif^", "B"},
        // A literal that is a query: whether the note matches it.
        {"^if($Name==\"Book\")^yes^endif^", "yes"},
        {"^if($Name==\"Other\")^yes^else^no^endif^", "no"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text), c.page) << c.text;
}

TEST_F(TemplateTest, TheTreeOfATemplate) {
    // Even an empty template has a child, an empty literal.
    EXPECT_EQ(Shape(*Parse("")), "''");
    EXPECT_EQ(Shape(*Parse("A^title^")), "'A' title ''");
    // The space ends the name, so the caret after it no longer closes the code and becomes a
    // literal of its own.
    EXPECT_EQ(Shape(*Parse("^value ^")), "value ' ' '^'");
    // A closing parenthesis ends the code without a caret, and the space behind it belongs to the
    // text.
    EXPECT_EQ(Shape(*Parse("^get(Name) rest")), "get(Name) ' rest'");
    // An empty template writes nothing and is false; an element without children is true.
    EXPECT_FALSE(Parse("")->Eval(book, nullptr));
    EXPECT_TRUE(ExportElement().Eval(book, nullptr));
    // A stream that failed before its first character gives no tree.
    std::istringstream failed("x");
    // The stream does hold a character; the fail bit alone stops it from being read. That differs
    // from the empty template above, which merely reaches its end and still gives a tree.
    failed.setstate(std::ios::failbit);
    EXPECT_EQ(ExportElement::FromStream(failed), nullptr);
}

TEST_F(TemplateTest, AnUnreadableFileIsNoTemplate) {
    const SFile missing(FSSpec::FromPath("/nonexistent/page.html"));
    ExportTemplate tmpl(missing, nullptr, nullptr);
    EXPECT_FALSE(tmpl.IsValid());
    std::ostringstream out;
    // Exporting an invalid template is allowed: the page then holds the file's name, without its
    // folder, and the message.
    tmpl.Export(out, book, book, nullptr);
    EXPECT_EQ(out.str(), "page.html:  template not found");
}

TEST_F(TemplateTest, LiteralsAreTrueAsAttributesQueriesOrText) {
    const struct {
        const char* text;
        const Node* note;
        bool truth;
    } cases[] = {
        {"Done", nullptr, true}, // no note: any text that is not blank
        {"   ", nullptr, false},
        {"", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiteralElement(c.text).Eval(c.note, nullptr), c.truth) << c.text;
    // With a note, the same word is read as an attribute, so it is true for book and false for
    // intro although the text is not blank.
    EXPECT_TRUE(LiteralElement("Done").Eval(book, nullptr));
    EXPECT_FALSE(LiteralElement("Done").Eval(intro, nullptr));
    EXPECT_TRUE(LiteralElement("$Name==\"Intro\"").Eval(intro, nullptr));
    EXPECT_FALSE(LiteralElement("$Name==\"Intro\"").Eval(body, nullptr));
}

TEST_F(TemplateTest, ArgumentsAreEvaluatedAsDeepAsCodesAreRead) {
    constexpr int kLimit = MarkupExportElement::kArgumentNestingLimit;
    const MarkupExportElement code("get", "");
    EXPECT_EQ(code.EvaluateArgument("plain", book, nullptr), "plain");
    // Sets the counter by hand as if kLimit - 1 arguments were being evaluated, which leaves room
    // for exactly one more. At kLimit the argument comes back as its own text and the counter does
    // not move.
    ExportElement::EvaluationNesting = kLimit - 1;
    EXPECT_EQ(code.EvaluateArgument("^title^", book, nullptr), "Book");
    ExportElement::EvaluationNesting = kLimit;
    EXPECT_EQ(code.EvaluateArgument("^title^", book, nullptr), "^title^");
    EXPECT_EQ(ExportElement::EvaluationNesting, kLimit);
    // This level was set by hand, so nothing else lowers it; left at the limit, the renders below
    // would evaluate no argument.
    ExportElement::EvaluationNesting = 0;
    EXPECT_EQ(code.EvaluateArgument("^title^", book, nullptr), "Book");
    EXPECT_EQ(ExportElement::EvaluationNesting, 0);

    // Each code inside another's argument is one level: 150 of them are all evaluated, in
    // single arguments and in argument lists alike.
    const auto nested = [](const std::string& open, const std::string& inner,
                           const std::string& close, int depth) {
        // Depth 2 with ^uppercase( gives ^uppercase(^uppercase(^title^)^)^.
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += inner;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    EXPECT_EQ(Render(nested("^uppercase(", "^title^", ")^", 150)), "BOOK");
    // Each repetition holds two codes, so 75 make 150 levels; ^lowercase^ is outermost and decides
    // the case.
    EXPECT_EQ(Render(nested("^lowercase(^uppercase(", "^title^", ")^)^", 75)), "book");
    EXPECT_EQ(Render("^if(" + nested("^contains(", "^title^", ",o)^", 1) + ")^yes^endif^"), "yes");
    // Here the 150 levels are bodies within bodies, and each condition has just one ^equal^ code
    // in its argument.
    EXPECT_EQ(Render(nested("^if(^equal(Book,Book)^)^", "deep", "^endif^", 150)), "deep");
    // Deeper than the limit, the rest stays text, and the stack holds.
    EXPECT_EQ(Render(nested("^uppercase(", "x", ")^", 300)).find("^UPPERCASE("), 0u);
    EXPECT_EQ(ExportElement::EvaluationNesting, 0);
}

TEST_F(TemplateTest, HostileNestingParsesAndRendersWithoutExhaustingTheStack) {
    std::string conditions;
    // None of these is ever closed, so each condition lies inside the one before and the x is
    // innermost.
    for (int i = 0; i < 20000; ++i)
        conditions += "^if(Done)^";
    conditions += "x";
    std::string arguments;
    for (int i = 0; i < 5000; ++i)
        arguments += "^not(";
    arguments += std::string(5000, ')');
    const std::string page = Render(conditions);
    EXPECT_NE(page.find('x'), std::string::npos);
    // The page is not compared; what matters is that the call returns.
    Render(arguments);
    EXPECT_EQ(ExportElementParser::Nesting(), 0);
}
