// Where a page lies and how to reach others: paths, URLs from the page being written, the way
// back to the top, a root path set for one page, link elements and the site address.

#include "NavigationFixture.h"
#include "app/Prefs.h"

namespace {

struct Case {
    const char* text;
    std::string expected;
};

} // namespace

TEST_F(NavigationTest, PathsAndURLsAreThoseOfTheDesignatedPageSeenFromThePageWritten) {
    const struct {
        const Node* page;
        Case c;
    } cases[] = {
        {a1, {"^path^|^file^|^directory^", "A/A1.html|A1.html|A/"}},
        {b, {"^path^|^file^|^directory^", "B.html|B.html|"}},
        {a1, {"^path(parent)^ ^directory(nosuchnote)^", "A.html A/"}},
        {a1, {"^url^ ^url(parent)^ ^url(nextsibling)^", "# ../A.html A2.html"}},
        // The fixed forms drop what is written with them.
        {a1, {"^parenturl(x)^ ^parenturl(B)^", "../A.html ../A.html"}},
        {a1, {"^childurl^ ^nexturl^ ^previousurl^", "# A2.html ../A.html"}},
        {a, {"^childurl^ ^nextsibling^", "A/A1.html B.html"}},
        {a2, {"^prevsibling^ ^previoussibling^ ^nextsibling^", "A1.html A1.html #"}},
        {inner, {"^url(/A/A2)^", "../../A/A2.html"}},
        {a1, {"^root^|^root(parent)^", "../|"}},
        {inner, {"^root^", "../../"}},
        {b, {"^root^|^root(child)^", "|../"}},
        {root, {"^path^^file^^root^", ""}},
    };
    for (const auto& [page, c] : cases)
        EXPECT_EQ(Page(c.text, page), c.expected) << page->Name() << ": " << c.text;
}

TEST_F(NavigationTest, PathsWriteTheNamesAsTheyAreAndURLsEncodeThem) {
    CNode* spaced = Make("Spaced", a);
    spaced->Set("HTMLExportFileName", "my page#1");
    EXPECT_EQ(Page("^path^|^file^|^directory^", spaced), "A/my page#1.html|my page#1.html|A/");
    EXPECT_EQ(Page("^url(/A/Spaced)^|^path(/A/Spaced)^", a1),
              "my%20page%231.html|A/my page#1.html");
}

TEST_F(NavigationTest, RootCountsThePageBeingWrittenNotTheNoteIncluded) {
    CNode* roots = Make("roots");
    roots->SetBoolean("IsTemplate", true);
    roots->SetBoolean("HTMLDontExport", true);
    roots->SetText("[^root^|^root(this)^]");
    EXPECT_EQ(Page("^children(roots)^", a), "[|../][|../]");
    EXPECT_EQ(Page("^children(roots)^", kept), "[../|../../]");
}

TEST_F(NavigationTest, ASetRootHoldsForTheRestOfItsPageOnly) {
    EXPECT_EQ(Page("^root^|^setroot(/site/)^^root^|^url(parent)^|^linkto(B)^", a1),
              "../|/site/|/site/A.html|<a href=\"/site/B.html\" >B</a>");
    // The next page starts again without one.
    EXPECT_EQ(Page("^root^|^url(parent)^", a1), "../|../A.html");
    // Set empty, URLs are paths from the top of the export folder.
    EXPECT_EQ(Page("^setroot()^^url(parent)^|^root^", a1), "A.html|../");
    // The text is taken as written.
    EXPECT_EQ(Page("^setroot(\"^title^\")^^root^", a1), "\"^title^\"");
}

TEST_F(NavigationTest, LinkToWritesALinkElementWithItsBlanks) {
    const Case cases[] = {
        {"^linkto(parent)^", "<a href=\"../A.html\" >A</a>"},
        {"^linkto(parent,Up,nav)^", "<a href=\"../A.html\"  class=\"nav\" >Up</a>"},
        // The text is evaluated for the current note, not the designated one.
        {"^linkto(parent,^title^)^", "<a href=\"../A.html\" >A1</a>"},
        {"^linkto(parent,\"\")^", "<a href=\"../A.html\" >A</a>"},
        {"^linkto(parent,\"Up & on\",\"\")^", "<a href=\"../A.html\" >Up &amp; on</a>"},
        {"^linkto(nosuchnote)^", "<a href=\"#\" >A1</a>"},
        {"^linkto()^", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Page(c.text, a1), c.expected) << c.text;
}

TEST_F(NavigationTest, HostIsTheSiteAddressAndURLsStartWithIt) {
    larch.GetPreferences()->mExportURL.clear();
    EXPECT_EQ(Page("[^host^]^if(^host^)^yes^else^no^endif^", a1), "[]no");
    larch.GetPreferences()->mExportURL = "http://example.org";
    EXPECT_EQ(Page("[^host^]^if(^host^)^yes^else^no^endif^ ^url(parent)^", a1),
              "[http://example.org/]yes http://example.org/A.html");
}
