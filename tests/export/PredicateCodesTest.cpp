// The codes that compare two values or test where a note lies.

#include "DataCodesFixture.h"
#include "document/HypertextDoc.h"

#include <boost/regex.hpp>

TEST_F(DataCodesTest, PredicateCodes) {
    CNode* home = Make("Home");
    home->SetText("The colour of the sea.");
    CNode* deep = Make("Deep", intro);
    AliasNode* alias = AliasNode::CreateFor(home, book, book->YoungestSon(), 0, 0, true);
    ASSERT_NE(alias, nullptr);
    const struct {
        const char* text;
        const Node* note;
        const char* page;
    } cases[] = {
        {"^equal(^title^,\"Home\")^", home, " true "},
        {"^equal(^title^,home)^", home, " false "},
        {"^equal(,)^", home, " true "},
        {"^equal(a)^", home, " false "},
        {"^if(^equal(a)^)^yes^else^no^endif^", home, "no"},
        {"^beginswith(^title^,\"Ho\")^", home, " false "},
        {"^beginswith(^title^,Ho)^", home, " true "},
        {"^beginswith(abc,)^", home, " true "},
        {"^endswith(abc,)^", home, " true "},
        {"^endswith(^title^,me)^", home, " true "},
        {"^endswith(bc,abc)^", home, " false "},
        {"^contains(^text^,colou?r)^", home, " true "},
        {"^contains(^text^,Colour)^", home, " false "},
        {"^contains(^text^,(The|A) c[a-z]+ of)^", home, " true "},
        {"^contains(^text^)^", home, " false "},
        {"^isinside(Book)^", intro, " true "},
        {"^isinside(/Book)^", home, " true "}, // Book holds an alias of Home
        {"^isinside(/Book)^", deep, " false "},
        {"^isinside(parent)^", intro, " true "},
        {"^isinside(parent)^", book, " false "},
        {"^isinside(parent)^", root, " false "},
        {"^isinside(nosuchnote)^", intro, " false "},
        {"^isdescendedfrom(/Book)^", book, " true "},
        {"^isdescendedfrom(/Book)^", deep, " true "},
        {"^isdescendedfrom(/Book)^", home, " false "},
        {"^isdescendedfrom(/Book)^", alias, " true "},
        {"^isdescendedfrom(/Book/Home)^", home, " true "}, // through the alias
        {"^isdescendedfrom(nosuchnote)^", intro, " false "},
        {"^isdescendedfrom()^", intro, " false "},
        {"^if(^isinside(Book)^)^in^else^out^endif^", body, "in"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text, c.note), c.page) << c.text;
}

// A pattern that is no regular expression, or one whose matching would run away, ends the
// export rather than writing a page that lies or never ends.
TEST_F(DataCodesTest, ABadPatternEndsTheExport) {
    EXPECT_THROW(Render("^if(^contains(abc,[)^)^yes^endif^"), boost::regex_error);
    book->SetText(std::string(200, 'a'));
    EXPECT_THROW(Render("^if(^contains(^text^,(a*)*(a*)*(a*)*b)^)^yes^endif^"), std::runtime_error);
    // Inside another code's argument the failure is that argument's, which writes nothing.
    EXPECT_EQ(Render("[^encode(^contains(abc,[)^)^]"), "[]");
    EXPECT_EQ(HypertextDoc::ExportFailureMessage(book, 0).rfind("Export failed. (Book):", 0), 0u);
}

// One template evaluated for one note after another compiles each note's own pattern.
TEST_F(DataCodesTest, ThePatternFollowsItsText) {
    intro->Set("Status", std::string("I.t"));
    body->Set("Status", std::string("dy$"));
    ExportTemplate tmpl("^if(^contains(^title^,^get(Status)^)^)^yes^else^no^endif^", nullptr,
                        nullptr);
    const struct {
        const Node* note;
        const char* page;
    } cases[] = {{intro, "yes"}, {body, "yes"}, {coda, "no"}, {intro, "yes"}};
    for (const auto& c : cases) {
        std::ostringstream out;
        tmpl.Export(out, c.note, c.note, nullptr);
        EXPECT_EQ(out.str(), c.page) << c.note->Name();
    }
}
