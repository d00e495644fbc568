#include "FunctionFixture.h"

#include "foundation/STime.h"
#include "language/Lynx.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "model/Value.h"

namespace {

struct EvalFunctions : FunctionTest {
    EvalFunctions() {
        apple->Set("Colour", "1+2");
        banana->Set("Colour", "$Name");
        apple->SetDouble("Size", 3.14159);
    }
    std::string Assign(Node* note, const std::string& action) {
        std::vector<std::string> groups;
        Action::Create(&larch, action)->Apply(note, groups);
        return note->GetString("Colour");
    }
};

} // namespace

TEST_F(EvalFunctions, EvalParsesAndEvaluatesTextForTheNoteOrTheDesignatedOne) {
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
    EXPECT_EQ(Eval(cherry, "eval($Colour)"), "");
    // Each level adds one: the chain is cut after the deepest level, not before.
    cherry->Set("Colour", "1+eval($Colour)");
    const std::string sum = Eval(cherry, "eval($Colour)");
    EXPECT_EQ(sum, std::to_string(Action::kDeepestEvaluation - 1));
}

TEST_F(EvalFunctions, FormatLaysOutEachKindOfValue) {
    Props* props = larch.Attributes();
    props->CreateBasicAttribute("Shade", "User", true, Attribute::kColorType);
    props->CreateBasicAttribute("Due", "User", true, Attribute::kDateType);
    apple->Set("Shade", "red");
    DateTimeRec r{};
    r.year = 2024;
    r.month = 3;
    r.day = 2;
    apple->Set("Due", Value::ForDate(STime(r)));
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
    EXPECT_NE(Eval(apple, "format($Shade)"), "");
    EXPECT_EQ(Eval(apple, "format($Due,\"%Y-%m\")"), STime(r).AsExportString("%Y-%m"));
    EXPECT_EQ(Eval(apple, "format($Due)"), "");
}

TEST_F(EvalFunctions, AFormatBeyondSixteenMebibytesIsEmptyRatherThanBuilt) {
    EXPECT_EQ(Eval(apple, "format($Size,2000000000)"), "");
    EXPECT_EQ(Eval(apple, "format($Size,2,2000000000)"), "");
    EXPECT_EQ(Eval(apple, "format($Size,0,1000)").size(), 1000u);
}

TEST_F(EvalFunctions, DoExpandsTheDocumentsMacroWithItsArguments) {
    ExpectAll(apple, {
                         {"do(\"pair\",\"A\",\"B\")", "A-B"},
                         {"do(\"pair\",\"\",\"B\")", "B-"},
                         {"do(\"pair\",\"A;B\")", "A-B"},
                         {"do(\"missing\",\"A\")", ""},
                         {"do", ""},
                     });
}

TEST_F(EvalFunctions, IfChoosesAnExpressionAndStoresItWhenAssigned) {
    ExpectAll(apple, {
                         {"if ($Size>3) {\"big\"} else {\"small\"}", "big"},
                         {"if ($Size>5) {\"big\"} else {\"small\"}", "small"},
                         {"if ($Size>5) {\"big\"}", ""},
                         {"if ((((() {\"big\"}", ""},
                     });
    // Without an else part the attribute's default is stored.
    EXPECT_EQ(Assign(apple, "$Colour=if ($Size>3) {\"big\"} else {\"small\"}"), "big");
    EXPECT_EQ(Assign(banana, "$Colour=if ($Size>3) {\"big\"} else {\"small\"}"), "small");
    EXPECT_EQ(Assign(banana, "$Colour=if ($Size>3) {\"big\"}"), "");
}

TEST_F(EvalFunctions, ExportedStringAnswersFalseUntilTemplatesExist) {
    EXPECT_EQ(Eval(apple, "exportedString(this,\"^title^\")"), "");
    EXPECT_EQ(Assign(apple, "$Colour=exportedString(this,\"^title^\")"), "1+2");
}

TEST_F(EvalFunctions, SimilarToHoldsForTheMostSimilarNotesUpToTheCount) {
    CNode* target = Make("t", top);
    target->SetText("quince quince medlar sloe rowan");
    for (const char* text : {"quince medlar sloe rowan", "quince medlar sloe", "quince medlar",
                             "quince rowan", "medlar", "rowan"})
        Make("n", top)->SetText(text);
    const NodeVector ranking = target->GetLynx()->MostSimilarTo(target, 6, false);
    ASSERT_EQ(ranking.size(), 6);
    for (int i = 0; i < ranking.size(); ++i)
        EXPECT_EQ(Eval(ranking[i], "similarTo(\"/Top/t\",5)"), i < 5 ? "true" : "")
            << ranking[i]->GetText();
    EXPECT_EQ(Eval(ranking[0], "similarTo(\"/Top/Nowhere\",5)"), "");
    EXPECT_EQ(Eval(ghost, "similarTo(\"/Top/t\",5)"), "");
}
