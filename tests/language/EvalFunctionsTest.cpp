/*
 * Tests the functions that evaluate or lay out other text: eval, format, do, if, exportedString
 * and similarTo. Most cases compare the text Action::Evaluate returns, while Assign covers the
 * path where an action stores the result in an attribute. Several tests guard cost rather than
 * value, covering recursion depth, the longest result and how many times an argument is evaluated.
 * That last one is measured by a shell command that leaves a trace in a file.
 */
#include "FunctionFixture.h"

#include "foundation/STime.h"
#include "language/Lynx.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "model/Value.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace {

// Colour holds expression text rather than a colour, so eval has something to parse a second time.
struct EvalFunctions : FunctionTest {
    EvalFunctions() {
        apple->Set("Colour", "1+2");
        banana->Set("Colour", "$Name");
        apple->SetDouble("Size", 3.14159);
    }
    // Applies the action to the note and reads Colour back, so the action must assign $Colour on
    // that same note for the result to mean anything.
    std::string Assign(Node* note, const std::string& action) {
        std::vector<std::string> groups;
        Action::Create(&larch, action)->Apply(note, groups);
        return note->GetString("Colour");
    }
};

} // namespace

TEST_F(EvalFunctions, EvalParsesAndEvaluatesTextForTheNoteOrTheDesignatedOne) {
    // The argument is evaluated first and its text is then evaluated again: $Colour gives 1+2,
    // which gives 3. A leading designator moves both steps to Banana, whose $Name is "Banana". In
    // the last case only the fetch goes to Banana, and the fetched $Name is evaluated for Apple.
    ExpectAll(apple, {
                         {"eval($Colour)", "3"},
                         {"eval(\"2*5\")", "10"},
                         {"eval(/Top/Banana,$Colour)", "Banana"},
                         {"eval(/Nowhere,$Colour)", ""},
                         {"eval($Colour(/Top/Banana))", "Apple"},
                     });
}

TEST_F(EvalFunctions, AnEvalThatEvaluatesItselfEndsAtTheDepthLimit) {
    cherry->Set("Colour", "eval($Colour)");
    // The chain calls itself without end, so it is the depth limit that makes this return at all.
    EXPECT_EQ(Eval(cherry, "eval($Colour)"), "");
    // Each level adds one: the chain is cut after the deepest level, not before.
    cherry->Set("Colour", "1+eval($Colour)");
    // The outermost expression only calls eval and adds nothing itself, hence a sum one below the
    // limit: a limit of 5 would give 4.
    const std::string sum = Eval(cherry, "eval($Colour)");
    EXPECT_EQ(sum, std::to_string(Action::kDeepestEvaluation - 1));
}

TEST_F(EvalFunctions, FormatLaysOutEachKindOfValue) {
    // The attributes need real colour and date types, because format chooses its layout by the
    // kind of value it is given.
    Props* props = larch.Attributes();
    props->CreateBasicAttribute("Shade", "User", true, Attribute::kColorType);
    props->CreateBasicAttribute("Due", "User", true, Attribute::kDateType);
    apple->Set("Shade", "red");
    // Zeroed first, so the time fields not set below are midnight rather than leftover memory.
    DateTimeRec r{};
    r.year = 2024;
    r.month = 3;
    r.day = 2;
    apple->Set("Due", Value::ForDate(STime(r)));
    // The second number is a minimum width: 3.14 gains four spaces to reach 8 and is left whole at
    // width 2. Text is read by its leading number, so 12/25 gives 12. A list item that contains
    // the separator is quoted, as in "b,c". The four-part form takes the list's opening, each
    // item's opening and closing, and the list's closing.
    ExpectAll(apple, {
                         {"format($Size,2)", "3.14"},
                         {"format($Size,2,8)", "    3.14"},
                         {"format($Size)", "3"},
                         {"format($Size,2,2)", "3.14"},
                         {"format(\"12/25\")", "12"},
                         {"format(\"12/25\",1)", "12.0"},
                         {"format(\"a;b;c\",\", \")", "a, b, c"},
                         {"format(\"a;b,c\",\",\")", "a,\"b,c\""},
                         {"format(\"a;b\",\"<ul>\\t\",\"<li>\",\"</li>\",\"</ul>\")",
                          "<ul>\t<li>a</li><li>b</li></ul>"},
                         {"format(\"#FF0000\")", "#ff0000"},
                         {"format(\"1-2\",1)", ""},
                         {"format(\"1.2.3\",1)", ""},
                         {"format(\"-1e-2\",3)", "-0.010"},
                         {"format(\"a;b\")", ""},
                         {"format", ""},
                     });
    // A colour name known to the document, and a date in an export format.
    EXPECT_EQ(Eval(apple, "format($Shade)"), apple->TranslateColor("red").AsString());
    // Without this, the comparison above would also pass if both sides were empty.
    EXPECT_NE(Eval(apple, "format($Shade)"), "");
    EXPECT_EQ(Eval(apple, "format($Due,\"%Y-%m\")"), STime(r).AsExportString("%Y-%m"));
    EXPECT_EQ(Eval(apple, "format($Due)"), "");
}

TEST_F(EvalFunctions, AFormatBeyondSixteenMebibytesIsEmptyRatherThanBuilt) {
    EXPECT_EQ(Eval(apple, "format($Size,2000000000)"), "");
    // The width is bounded as well as the decimals, so neither argument can ask for an enormous
    // string.
    EXPECT_EQ(Eval(apple, "format($Size,2,2000000000)"), "");
    EXPECT_EQ(Eval(apple, "format($Size,0,1000)").size(), 1000u);
}

TEST_F(EvalFunctions, FormatBuildsMillionsOfDecimalsAndPaddingOffTheStack) {
    const std::string decimals = Eval(apple, "format(1, 5000000)");
    // One digit, the point and 5000000 decimals make 5000002 characters. The assertion stops the
    // test on a wrong length, before the substring and searches below rely on it.
    ASSERT_EQ(decimals.size(), 5000002u);
    EXPECT_EQ(decimals.substr(0, 4), "1.00");
    // The search starts at index 2, past "1.", so finding nothing means all the decimals are
    // zeros.
    EXPECT_EQ(decimals.find_first_not_of('0', 2), std::string::npos);
    const std::string padded = Eval(apple, "format(1, 0, 9000000)");
    ASSERT_EQ(padded.size(), 9000000u);
    // The first character that is not a space is also the last one, so the padding is unbroken and
    // stands on the left.
    EXPECT_EQ(padded.find_first_not_of(' '), padded.size() - 1);
    EXPECT_EQ(padded.back(), '1');
    const std::string both = Eval(apple, "format(-2.5, 9000000, 9000000)");
    // The sign, the digit and the point add 3 to the 9000000 decimals. The text is already wider
    // than asked, so it gets no padding and is not cut.
    EXPECT_EQ(both.size(), 9000003u) << "at least the width, whole";
    EXPECT_EQ(Eval(apple, "format(1, 16777216)"), "") << "past the longest result";
}

TEST_F(EvalFunctions, FormatWritesZerosPastADoublesSignificantDigits) {
    // 0.1 prints as 0.10000000000000001 at seventeen digits, and three zeros fill it to twenty
    // decimals. A half rounds to the even digit, so 2.5 gives 2, and -0.5 gives -0 with its sign
    // kept, padded to four characters.
    ExpectAll(apple, {
                         // Seventeen digits tell every double apart; the rest are zeros.
                         {"format(0.1, 20)", "0.10000000000000001000"},
                         {"format(\"0.000244140625\", 20)", "0.00024414062500000000"},
                         {"format(\"2.5\")", "2"},
                         {"format(\"-0.5\", 0, 4)", "  -0"},
                         {"format(123456789.125, 3)", "123456789.125"},
                         {"format(\"1e20\", 2)", "100000000000000000000.00"},
                         {"format(0, 3)", "0.000"},
                     });
}

// Each call evaluates its arguments once: a command in one runs once, and nesting costs a
// level's work, not twice the level below.
TEST_F(EvalFunctions, FormatAndDoEvaluateTheirArgumentsOnce) {
    testsupport::TempFolder folder;
    const std::string runs = folder / "runs";
    // Each run appends one x to the file and prints the given output, so the file's length is the
    // number of runs.
    const auto command = [&](const char* output) {
        return "runCommand(\"printf x >> '" + runs + "'; printf " + output + "\")";
    };
    // Wraps the inner expression in the function the given number of times. If each level
    // evaluated its argument twice, 60 levels would mean 2 to the 60th runs, and the test would
    // never finish.
    const auto nested = [](const char* function, const std::string& inner, const char* rest,
                           int levels) {
        std::string text = inner;
        for (int i = 0; i < levels; ++i)
            text = std::string(function) + "(" + text + rest + ")";
        return text;
    };
    // A null result marks the case whose value is not fixed and is checked against a lower bound
    // instead.
    const struct {
        std::string expression;
        const char* result;
    } cases[] = {
        {nested("format", command("3.14159"), ", 2", 1), "3.14"},
        {nested("do", command("pair"), ", 1", 1), "1-"},
        {nested("format", command("7"), "", 60), "7"},
        {nested("do", command("pair"), "", 60), ""},
        {nested("format", nested("do", command("pair"), ", 2", 1), "", 30), "0"},
        // A date less a date read from an operand that runs a command.
        {"$Created - " + command("1/1/2000"), nullptr},
    };
    for (const auto& c : cases) {
        // Emptied before each case, since the command appends and earlier runs would otherwise be
        // counted again.
        testsupport::WriteFile(runs, "");
        const std::string result = Eval(apple, c.expression);
        if (c.result)
            EXPECT_EQ(result, c.result) << c.expression;
        else
            EXPECT_GT(std::atof(result.c_str()), 8000) << c.expression;
        EXPECT_EQ(testsupport::ReadFile(runs), "x") << c.expression;
    }
}

TEST_F(EvalFunctions, DoExpandsTheDocumentsMacroWithItsArguments) {
    // A list passed as one argument is spread over the macro's parameters, so "A;B" fills both $1
    // and $2. An empty argument takes no place, which moves B into $1 and leaves $2 empty.
    ExpectAll(apple, {
                         {"do(\"pair\",\"A\",\"B\")", "A-B"},
                         {"do(\"pair\",\"\",\"B\")", "B-"},
                         {"do(\"pair\",\"A;B\")", "A-B"},
                         {"do(\"missing\",\"A\")", ""},
                         {"do", ""},
                     });
}

TEST_F(EvalFunctions, IfChoosesAnExpressionAndStoresItWhenAssigned) {
    // Apple's Size is 3.14159, so it passes >3 and fails >5. Unbalanced parentheses give an empty
    // result.
    ExpectAll(apple, {
                         {"if ($Size>3) {\"big\"} else {\"small\"}", "big"},
                         {"if ($Size>5) {\"big\"} else {\"small\"}", "small"},
                         {"if ($Size>5) {\"big\"}", ""},
                         {"if ((((() {\"big\"}", ""},
                     });
    // Without an else part the attribute's default is stored.
    EXPECT_EQ(Assign(apple, "$Colour=if ($Size>3) {\"big\"} else {\"small\"}"), "big");
    EXPECT_EQ(Assign(banana, "$Colour=if ($Size>3) {\"big\"} else {\"small\"}"), "small");
    // Banana still holds "small" from the line above, so reading an empty Colour proves that
    // something was stored.
    EXPECT_EQ(Assign(banana, "$Colour=if ($Size>3) {\"big\"}"), "");
}

TEST_F(EvalFunctions, ExportedStringRendersTheNoteThroughANoteAFileOrTheTextItself) {
    // Stands in for the running application, and its bundle path is where the template files are
    // written. It has to exist before the folders are created and stay alive while the expressions
    // run.
    testsupport::StFakeApplication application;
    std::filesystem::create_directories(application.Bundle() + "/MacOS/templates/html");
    std::filesystem::create_directories(application.Bundle() + "/MacOS/templates/text");
    testsupport::WriteFile(application.Bundle() + "/MacOS/templates/html/framed.html",
                           "  [^title^]\n");
    testsupport::WriteFile(application.Bundle() + "/MacOS/templates/text/listed", "- ^title^");
    CNode* tmpl = Make("Tmpl", top);
    tmpl->SetBoolean("IsTemplate", true);
    tmpl->SetText("<^title^>");
    banana->Set("Name", "Banana & Co");
    // The template argument may be a note's path, a file name or the template text itself. The
    // ampersand is escaped in each case except the file in the text folder. The blanks and newline
    // around the framed template do not reach the result.
    ExpectAll(banana, {
                          {"exportedString(this,\"/Top/Tmpl\")", "<Banana &amp; Co>"},
                          {"exportedString(this,\"framed.html\")", "[Banana &amp; Co]"},
                          {"exportedString(this,\"listed\")", "- Banana & Co"},
                          {"exportedString(this,\"^title^!\")", "Banana &amp; Co!"},
                          {"exportedString(/Top/Apple,\"^title^\")", "Apple"},
                          {"exportedString(/Nowhere,\"^title^\")", ""},
                      });
    EXPECT_EQ(Assign(apple, "$Colour=exportedString(this,\"(^title^)\")"), "(Apple)");
}

TEST_F(EvalFunctions, SimilarToHoldsForTheMostSimilarNotesUpToTheCount) {
    CNode* target = Make("t", top);
    target->SetText("quince quince medlar sloe rowan");
    for (const char* text : {"quince medlar sloe rowan", "quince medlar sloe", "quince medlar",
                             "quince rowan", "medlar", "rowan"})
        Make("n", top)->SetText(text);
    // The expected order is taken from the engine rather than written out, so the test checks
    // where the count cuts the ranking and not the ranking itself.
    const NodeVector ranking = target->GetLynx()->MostSimilarTo(target, 6, false);
    // The loop below indexes the ranking and expects its sixth note to fail, so any other size
    // ends the test here.
    ASSERT_EQ(ranking.size(), 6);
    for (int i = 0; i < ranking.size(); ++i)
        EXPECT_EQ(Eval(ranking[i], "similarTo(\"/Top/t\",5)"), i < 5 ? "true" : "")
            << ranking[i]->GetText();
    EXPECT_EQ(Eval(ranking[0], "similarTo(\"/Top/Nowhere\",5)"), "");
    EXPECT_EQ(Eval(ghost, "similarTo(\"/Top/t\",5)"), "");
}
