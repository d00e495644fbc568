// The codes that write dates, and ^days^, under a stopped clock and a fixed locale.

#include "DataCodesFixture.h"
#include "export/ExportElement.h"

namespace {

// The number a template's first code gives for the note.
long NumberOf(const std::string& text, const Node* note) {
    ExportTemplate tmpl(text, nullptr, nullptr);
    return tmpl.GetRoot()->Children().at(0)->AsNumber(note, &tmpl);
}

} // namespace

TEST_F(DataCodesTest, DateCodes) {
    CNode* soon = Make("Soon");
    soon->Set("Created", Value::ForDate(Date(2008, 3, 20)));
    intro->Set("Created", Value::ForDate(Date(2007, 12, 24)));
    intro->Set("Modified", Value::ForDate(Date(2008, 1, 2)));
    CNode* unmade = Make("Unmade");
    unmade->Set("Created", Value::ForDate(0));
    const struct {
        const char* text;
        const Node* note;
        const char* page;
    } cases[] = {
        {"^created^", book, "3/5/08"},
        {"^created(parent,\"y\")^", intro, "2008"},
        {"^created(this,\"y\")^", intro, "2007"},
        {"^created(nosuchnote,\"d M y\")^", intro, "24 Dec 2007"},
        {"^created(this,\"=\")^", book, "2008-03-05T00:00:00+00:00"},
        {"^today(\"y\")^", book, "2008"},
        {"^today(x,\"y\")^", book, "2008"},
        {"^today(\"L\")^", book, "March 10, 2008"},
        {"^today^", book, "3/10/08"},
        {"^modified(\"y\")^", intro, "1/2/08"}, // a lone argument is a designator here
        {"^lastmodified(this,\"y\")^", intro, "2008"},
        {"^created^", unmade, "never"},
        {"^days(^created^,7)^", book, " true "},
        {"^days(^created^,3)^", book, " false "},
        {"^days(^created^,7)^", soon, " true "}, // a date to come
        {"^days(^created^,0)^", book, " false "},
        {"^days(nonsense,1)^", book, " true "},
        {"^days(never,10)^", book, " false "},
        {"^days(yesterday)^", book, " false "},
        {"^days(yesterday,2)^", book, " true "},
        {"^days(\"3/9/08\",99999999999999)^", book, " true "},
        {"^if(^created^)^yes^endif^", book, "yes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text, c.note), c.page) << c.text;
}

// Times are whole 64-bit counts: a date past February 2040 neither wraps to 1904 nor
// compares before one in 2039, and one before 1904 is not in the future.
TEST_F(DataCodesTest, DatesBeyondThirtyTwoBitsKeepTheirPlace) {
    CNode* late = Make("Late");
    late->Set("Created", Value::ForDate(Date(2045, 6, 1)));
    CNode* earlier = Make("Earlier");
    earlier->Set("Created", Value::ForDate(Date(2039, 6, 1)));
    CNode* old = Make("Old");
    old->Set("Created", Value::ForDate(Date(1900, 6, 1)));
    EXPECT_EQ(Render("^created(this,\"y\")^", late), "2045");
    EXPECT_EQ(Render("^created(this,\"y\")^", old), "1900");
    EXPECT_GT(NumberOf("^created^", late), NumberOf("^created^", earlier));
    EXPECT_LT(NumberOf("^created^", old), 0);
    EXPECT_EQ(NumberOf("^created^", late), Date(2045, 6, 1));
    late->Set("Due", Value::ForDate(Date(2045, 6, 1)));
    EXPECT_EQ(NumberOf("^get(Due)^", late), Date(2045, 6, 1));
    EXPECT_EQ(NumberOf("^getfor(/Late,Due)^", book), Date(2045, 6, 1));
    TimeEnvironment::FreezeAt(2041, 1, 2, 9, 30, 0);
    EXPECT_EQ(Render("^today(\"y\")^"), "2041");
    EXPECT_EQ(NumberOf("^today^", book), STime().GetNew());
    EXPECT_EQ(Render("^days(^created(/Late,\"=\")^,1)^"), " true ");
}
