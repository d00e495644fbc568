// Navigation lists: the containers above a note, its siblings, its children and the notes its
// links lead to or come from, each item a link element between the four list texts.

#include "NavigationFixture.h"
#include "foundation/SFile.h"

namespace {

// Renders short template texts for notes of the fixture's site and compares the whole output, so a
// stray blank in the markup fails a test as well. Rows of page, text and expected string go
// through ExpectAll, which calls the fixture's Page for each. Tests that add links or compare one
// long text call Page themselves, and the last test renders a template from disk through the same
// exporter. The expected lists follow the order in which the fixture makes its notes and links, so
// reordering its constructor changes them.
struct Case {
    const Node* page;
    const char* text;
    std::string expected;
};

// Being outside the fixture, it needs the site handed in to reach Page. EXPECT_EQ lets the
// remaining rows run after a failure, and the message tells which note and text failed.
void ExpectAll(NavigationTest& site, std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(site.Page(c.text, c.page), c.expected) << c.page->Name() << ": " << c.text;
}

} // namespace

// The four texts are list start, item start, item end and list end. One left out takes the
// default, one left empty writes nothing, and the word "default" asks for the default by name.
// Notes kept out of the export are skipped: Inner lies in Kept within B, yet lists B alone. B's
// only child is Kept, so its child list is an empty "[]", while A1 has no children and writes not
// even the list texts.
TEST_F(NavigationTest, AncestorsSiblingsAndChildLinksWriteTheirItemsBetweenTheListTexts) {
    ExpectAll(
        *this,
        {
            // Written as they stand, not evaluated; the document's list markup by default.
            {a1, "^ancestors(^title^)^", "^title^<li><a href=\"../A.html\">A</a></li></ul>"},
            {inner, "^ancestors(,[,],)^", "[<a href=\"../../B.html\">B</a>]"},
            {b, "^ancestors(<p>,[,],</p>)^", "<p></p>"},
            {alias, "^ancestors(<p>,[,],</p>)^", "<p></p>"},
            // The item texts speak of each sibling; the current note stands without a link.
            {a1, "^siblings(,^title^,,)^", "A1A1A2<a href=\"A2.html\">A2</a>"},
            {a1, "^siblings(,default,default,)^", "<li>A1</li><li><a href=\"A2.html\">A2</a></li>"},
            {q1, "^siblings([,<,>,])^", "[<Q1>]"},
            {inner, "^siblings([,<,>,])^", "[<Inner>]"},
            // The item texts of child links speak of the current note.
            {a, "^childlinks(,^title^,,)^",
             "A<a href=\"A/A1.html\">A1</a>A<a href=\"A/A2.html\">A2</a>"},
            {a, "^childlinks^",
             "<ol><li class=\"p\"><a href=\"A/A1.html\">A1</a></li>"
             "<li class=\"p\"><a href=\"A/A2.html\">A2</a></li></ol>"},
            {b, "^childlinks([,<,>,])^", "[]"},
            {a1, "^childlinks([,<,>,])^", ""},
        });
}

// Each letter stands for one list that counts as true. The test is not whether the code writes
// something: Q1 is alone among its siblings and B has no exported ancestor, so both fail here
// although their lists write text above. A lacks "i" because its one incoming link is a text link,
// and the alias does not answer for its original's children.
TEST_F(NavigationTest, ListsAreTrueForIfWhenTheyHaveSomethingToList) {
    const char* text = "^if(^ancestors^)^a^endif^^if(^siblings^)^s^endif^"
                       "^if(^childlinks^)^c^endif^^if(^outboundlinks^)^o^endif^"
                       "^if(^inboundlinks^)^i^endif^";
    ExpectAll(*this, {
                         {a1, text, "asoi"},
                         {a, text, "sc"},
                         {b, text, "soi"},
                         {q1, text, "a"},
                         {alias, text, "s"},
                     });
}

// The fifth argument picks links by type. Empty, "*" and "[" let both links through, "untitled"
// finds those without a type, and case counts: "next" finds "nextStep" but "Next" does not. The
// outbound basic links add the web link, hence B twice, while the inbound ones name A2 once for
// its two links.
TEST_F(NavigationTest, LinkListsChooseTheirLinksByDirectionKindAndType) {
    // The two blanks before the title are part of the expected output.
    const std::string onward =
        "<a href=\"A2.html\" class=\"nav\"  title=\"Onward\" target=\"_top\">A2</a>";
    const std::string toB = "<a href=\"../B.html\">B</a>";
    ExpectAll(
        *this,
        {
            {a1, "^outboundlinks(,,,,)^", onward + toB},
            {a1, "^basiclinks(,,,,*)^", onward + toB},
            {a1, "^outboundlinks(,,,,[)^", onward + toB},
            {a1, "^outboundlinks(,,,,next)^", onward},
            {a1, "^outboundlinks(,,,,untitled)^", toB},
            {a1, "^outboundlinks(,,,,Next)^", ""},
            {a1, "^outboundbasiclinks(,,,,)^", onward + toB + toB},
            {a1, "^outboundweblinks(,,,,)^", "<a href=\"http://example.com/?a=1&amp;b=2\">B</a>"},
            {a1, "^outboundtextlinks(,,,,)^", "<a href=\"../A.html\">A</a>"},
            {a, "^inboundtextlinks(,,,,)^", "<a href=\"A/A1.html\">A1</a>"},
            {a1, "^inboundlinks(,,,,)^",
             "<a href=\"A2.html\">A2</a><a href=\"A2.html\">A2</a><a href=\"../B.html\">B</a>"},
            {a1, "^inboundlinks(,,,,back)^", "<a href=\"A2.html\">A2</a>"},
            {a1, "^inboundbasiclinks(,,,,)^",
             "<a href=\"A2.html\">A2</a><a href=\"../B.html\">B</a>"},
            {a1, "^outboundlinks(,default,default,,next)^", "<li>" + onward + "</li>"},
            {a1, "^outboundlinks^", "<ul><li>" + onward + "</li><li>" + toB + "</li></ul>"},
            {q1, "^outboundlinks^", ""},
        });
}

// The first item gives "A1>", the link and "<A2", the second the same with B. After the list no
// link is current, so the destination falls back to the page's own title, A1.
TEST_F(NavigationTest, SourceAndDestinationNameTheEndsOfEachListedLinkAndOnlyThen) {
    EXPECT_EQ(Page("^outboundlinks(,^title(source)^>,<^title(destination)^,,)^|"
                   "^title(destination)^",
                   a1),
              "A1><a href=\"A2.html\" class=\"nav\"  title=\"Onward\" target=\"_top\">A2</a>"
              "<A2A1><a href=\"../B.html\">B</a><B|A1");
    // A list inside an item text gives the outer list its link back.
    EXPECT_EQ(Page("^outboundlinks(,,[^inboundlinks(,,,,back)^|^title(destination)^],,next)^", a1),
              "<a href=\"A2.html\" class=\"nav\"  title=\"Onward\" target=\"_top\">A2</a>"
              "[<a href=\"A2.html\">A2</a>|A2]");
}

TEST_F(NavigationTest, LinkAttributesAreEscapedAndThePagePassesTidy) {
    // The type "see" lets the list below pick out this link, as B already has one to A1.
    LinkRecord r = Record(b, quotes, "see");
    r.mCSSClass = "x\" onclick=\"y";
    Link* see = larch.CreateLink(r);
    see->SetTitle("a \"b\" <c> & d");
    see->SetTarget("_blank");
    const std::string list = Page("^outboundlinks(,,,,see)^", b);
    EXPECT_EQ(list, "<a href=\"Quotes.html\" class=\"x&quot; onclick=&quot;y\"  "
                    "title=\"a &quot;b&quot; &lt;c&gt; &amp; d\" target=\"_blank\">Quotes</a>");
    // Here the class comes from evaluating a code inside the argument, so its result must be
    // escaped too, not just the text typed in the template.
    b->Set("Colour", "x\" onclick=\"y");
    const std::string linkTo = Page("^linkto(Quotes,Q,^get(Colour)^)^", b);
    EXPECT_EQ(linkTo, "<a href=\"Quotes.html\"  class=\"x&quot; onclick=&quot;y\" >Q</a>");

    // The fragments are wrapped in a complete page so that tidy's errors can only come from them.
    // Warnings are let through.
    EXPECT_TRUE(PassesTidy("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"
                           "<meta charset=\"utf-8\">\n<title>B</title>\n</head>\n<body>\n<p>" +
                           list + " " + linkTo + "</p>\n</body>\n</html>\n"));
}

TEST_F(NavigationTest, ThePlainTemplateLinksToTheParentAndTheChildren) {
    const SFile plain(FSSpec::FromPath(QF_RESOURCES "/templates/html/plain"));
    auto pageOf = [&](const Node* note) {
        // The exporter must know the page being written before rendering, since relative URLs
        // start from it.
        exporter.IsExporting(note);
        ExportTemplate tmpl(plain, &exporter, nullptr);
        std::ostringstream out;
        tmpl.Export(out, note, note, nullptr);
        return out.str();
    };
    const std::string top = pageOf(a);
    // A lies at the top, so there is no parent to link to.
    EXPECT_EQ(top.find("<p><a href"), std::string::npos) << top;
    EXPECT_NE(top.find("<ol><li class=\"p\"><a href=\"A/A1.html\">A1</a></li>"), std::string::npos)
        << top;
    const std::string inside = pageOf(a1);
    EXPECT_NE(inside.find("<p><a href=\"../A.html\" >A</a></p>"), std::string::npos) << inside;
    // A1 has no children, and without A's prototype its list would open with the default "<ul>".
    EXPECT_EQ(inside.find("<ul>"), std::string::npos) << inside;
    EXPECT_TRUE(PassesTidy(top)) << top;
    EXPECT_TRUE(PassesTidy(inside)) << inside;
}
