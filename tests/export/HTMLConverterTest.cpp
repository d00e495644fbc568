// A note's styled text as HTML: one table of note texts with their runs, spans, links and
// pictures, and the exact HTML each gives.

#include "RecordingExporter.h"
#include "TemplateFixture.h"
#include "app/Prefs.h"
#include "export/markup/LinkCluster.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/StyleElement.h"
#include "model/TextSpan.h"

#include "support/TempFolder.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <sys/wait.h>

namespace {

// Converts a note's styled text through HTMLMarkup and compares the whole output, byte for byte,
// with what is expected. The fixture holds a source note and two link destinations. The big table
// runs its cases one after another: it sets the text, lets the case's setup add runs, spans, links
// or pictures, then converts. The three notes are replaced between cases, while the document, its
// preferences and the template are shared and must be reset. The other tests look at attribute
// escaping and at the page that lists several destinations, and pass the result to tidy where it
// is installed.
struct StyleRun {
    long start;
    int face; // 1 bold, 2 italic, 4 underline
    int size = 0;
};

} // namespace

struct HTMLConverterTest : TemplateTest {
    RecordingExporter exporter{&larch};
    RecordingTemplate tmpl{std::string("^text^"), &exporter, nullptr};
    CNode* note = Make("N");
    CNode* other = Make("Other");
    CNode* third = Make("Third");

    // Makes one style element per run, in the order given. A run has no length: its style holds
    // until the next run starts, so {0, 1}, {3, 0} makes characters 0 to 2 bold and the rest
    // plain. A face is a sum of bits, so 3 is bold and italic.
    void Runs(Node* n, const std::vector<StyleRun>& runs) {
        std::vector<StyleElement> elements;
        for (const StyleRun& r : runs) {
            StyleElement e;
            e.SetStart(r.start);
            e.SetBold(r.face & 1);
            e.SetItalic(r.face & 2);
            e.SetUnderline(r.face & 4);
            e.SetFontSize(r.size);
            elements.push_back(e);
        }
        n->GetContent()->SetStyle(elements);
    }
    // Links a stretch of the fixture's current note, so offsets refer to the text that note has
    // now. With an empty URL the destination note gives the href; with a URL the href is that URL,
    // even though a destination note is still passed.
    Link* TextLink(Node* to, long start, long length, const std::string& url = "",
                   const std::string& title = "", const std::string& target = "",
                   const std::string& cssClass = "") {
        LinkRecord r;
        r.mSource = note;
        r.mDest = to;
        r.mSourceStart = start;
        r.mSourceLength = length;
        r.mURL = url;
        r.mTitle = title;
        r.mTarget = target;
        r.mCSSClass = cssClass;
        return larch.CreateLink(r);
    }
    // Heading cases add to this size instead of naming absolute ones, so they hold whatever size
    // the note starts with.
    long BaseSize() const { return note->TextFontSize(); }
    // A limit of 0 converts the whole text. Without a template, links to notes and pictures write
    // no markup, while web links still do.
    std::string Convert(long limit = 0, bool withTemplate = true) {
        return HTMLMarkup(note, note, withTemplate ? &tmpl : nullptr, limit).ToString();
    }
};

TEST_F(HTMLConverterTest, GoldenTable) {
    using Setup = std::function<void(HTMLConverterTest&)>;
    struct Case {
        const char* what;
        const char* text;
        // Runs after the text is set, so its offsets can count on the case's own text.
        Setup setup;
        std::string html;
        // Counts characters of the text, not of the markup: 3 turns "abcdef" into "abc..." inside
        // its tags, and 10 on "abc" adds no ellipsis.
        long limit = 0;
        bool withTemplate = true;
    };
    // Every setup is called without a check, and calling an empty std::function throws, so cases
    // with nothing to prepare need this one.
    const Setup none = [](HTMLConverterTest&) {};
    const std::vector<Case> cases = {
        {"bold over the whole text", "hello",
         [](HTMLConverterTest& t) {
             t.Runs(t.note, {{0, 1}});
         },
         "<p><b>hello</b></p>"},
        {"bold run ends before the return", "ab\rcd",
         [](HTMLConverterTest& t) {
             // The return is character 2 and still lies in the bold run, yet the bold must close
             // before both the end of the paragraph and the return.
             t.Runs(t.note, {{0, 1}, {3, 0}});
         },
         "<p><b>ab</b></p>\r<p>cd</p>"},
        {"crossing runs are not re-nested", "abcd",
         [](HTMLConverterTest& t) {
             // Face 3 opens bold and italic together, and from offset 2 only italic goes on. The
             // bold closes right there, although italic was opened after it.
             t.Runs(t.note, {{0, 3}, {2, 2}});
         },
         "<p><b><i>ab</b>cd</i></p>"},
        {"limit with an ellipsis inside open styles", "abcdef",
         [](HTMLConverterTest& t) {
             // The ellipsis takes the style of the text it cuts off, and the open tags are closed
             // after it.
             t.Runs(t.note, {{0, 1}});
         },
         "<p><b>abc...</b></p>", 3},
        {"limit", "abcdef", none, "<p>abc...</p>", 3},
        {"strike spans", "abcd",
         [](HTMLConverterTest& t) { t.note->GetContent()->SetStrike({TextSpan(1, 2)}); },
         "<p>a<strike>bc</strike>d</p>"},
        {"an empty span writes nothing", "abcd",
         [](HTMLConverterTest& t) { t.note->GetContent()->SetStrike({TextSpan(2, 0)}); },
         "<p>abcd</p>"},
        {"entities off", "a < b & c",
         [](HTMLConverterTest& t) { t.note->SetBoolean("HTMLEntities", false); },
         "<p>a < b & c</p>"},
        {"entities on", "a < b & c", none, "<p>a < b &amp; c</p>"},
        {"entities and quoting", "a < b & c",
         [](HTMLConverterTest& t) { t.note->SetBoolean("HTMLQuoteHTML", true); },
         "<p>a &lt; b &amp; c</p>"},
        {"paragraphs", "One\r\rTwo", none, "<p>One</p>\r\r<p>Two</p>"},
        {"indented paragraph", "One\r\tTwo", none, "<p>One</p>\r\t<blockquote>Two</blockquote>"},
        {"list", "* a\r* b", none, "<ul><li> a</li>\r<li> b</li></ul>"},
        {"nested ordered list", "# a\r## b\r# c", none,
         "<ol><li> a\r<ol><li> b</li></ol></li>\r<li> c</li></ol>"},
        {"list head of level 2", "**a\r*b", none, "<ul><li>a</li>\r<li></li></ul>"},
        {"bold inside skipped list characters", "**a",
         [](HTMLConverterTest& t) {
             // Bold starts on the second asterisk, which is not written. Its opening tag has to be
             // carried over to the first character that is, the "a".
             t.Runs(t.note, {{0, 0}, {1, 1}});
         },
         "<ul><li><b>a</b></li></ul>"},
        {"lists off", "* a",
         [](HTMLConverterTest& t) {
             // With both item strings empty, the asterisk is ordinary text again and stays in the
             // paragraph.
             t.note->Set("HTMLListItemStart", "");
             t.note->Set("HTMLListItemEnd", "");
         },
         "<p>* a</p>"},
        {"list takes no paragraph index", "One\r* a\rTwo",
         [](HTMLConverterTest& t) { t.note->Set("HTMLFirstParagraphStart", "<p1>"); },
         "<p1>One</p>\r<ul><li> a</li></ul>\r<p>Two</p>"},
        {"headings by size", "A\rB\rC\rD",
         [](HTMLConverterTest& t) {
             // Each letter and its return take two characters, hence the starts 0, 2, 4 and 6. Two
             // sizes above the base give h3, four h2 and six h1; one size above is still prose.
             const int b = int(t.BaseSize());
             t.Runs(t.note, {{0, 0, b + 2}, {2, 0, b + 4}, {4, 0, b + 6}, {6, 0, b + 1}});
         },
         "<h3>A</h3>\r<h2>B</h2>\r<h1>C</h1>\r<p>D</p>"},
        {"mixed sizes are prose", "AB",
         [](HTMLConverterTest& t) {
             // Either size would make a heading on its own. A paragraph has to be of one size
             // throughout to become one.
             const int b = int(t.BaseSize());
             t.Runs(t.note, {{0, 0, b + 4}, {1, 0, b + 6}});
         },
         "<p>AB</p>"},
        {"line breaks instead of paragraphs", "One\rTwo",
         [](HTMLConverterTest& t) { t.larch.GetPreferences()->mHTMLParagraphStyle = 2; },
         "One<br>\rTwo<br>"},
        {"raw HTML and code paragraphs", "<div>x</div>\r^do(Macro)^\r^value(Name)^", none,
         "<div>x</div>\r^do(Macro)^\r^value(Name)^"},
        {"preformatted block", "Intro <pre>a\rb</pre> tail", none,
         "<p>Intro </p><pre>a\rb</pre> <p>tail</p>"},
        {"export before and after", "x",
         [](HTMLConverterTest& t) {
             // Both strings go out as markup, outside the paragraph's tags and unescaped. They
             // depend on there being text: the "no text" case sets the opening string and expects
             // nothing at all.
             t.note->Set("HTMLExportBefore", "<div>");
             t.note->Set("HTMLExportAfter", "</div>");
         },
         "<div><p>x</p></div>"},
        {"a list of list characters only still closes", "* a\r*",
         [](HTMLConverterTest& t) { t.note->Set("HTMLExportAfter", "</div>"); },
         "<ul><li> a</li>\r<li></li></ul></div>"},
        {"closing tags past the text are written at its end", "abc",
         [](HTMLConverterTest& t) { t.note->Set("HTMLExportAfter", "</div>"); }, "<p>abc</p></div>",
         10},
        {"no text", "", [](HTMLConverterTest& t) { t.note->Set("HTMLExportBefore", "<div>"); }, ""},
        {"note link", "see this", [](HTMLConverterTest& t) { t.TextLink(t.other, 4, 4); },
         "<p>see <a href=\"../Other?N\">this</a></p>"},
        {"overlapping links to one note", "abcdefgh",
         [](HTMLConverterTest& t) {
             // The links cover 0 to 5 and 3 to 8. As they lead to the same note, they become one
             // anchor over all eight characters.
             t.TextLink(t.other, 0, 5);
             t.TextLink(t.other, 3, 5);
         },
         "<p><a href=\"../Other?N\">abcdefgh</a></p>"},
        {"touching links", "abcdefghi",
         [](HTMLConverterTest& t) {
             // The first link ends at 5, just where the second starts. No character is shared, so
             // each keeps its own anchor.
             t.TextLink(t.other, 0, 5);
             t.TextLink(t.third, 5, 4);
         },
         "<p><a href=\"../Other?N\">abcde</a><a href=\"../Third?N\">fghi</a></p>"},
        {"two destinations", "abcdefgh",
         [](HTMLConverterTest& t) {
             // Characters 3 and 4 belong to both links, and an anchor has only one href. The
             // joined stretch therefore leads to a page listing both destinations.
             t.TextLink(t.other, 0, 5);
             t.TextLink(t.third, 3, 5);
         },
         "<p><a href=\"N_links.html\">abcdefgh</a></p>"},
        {"self link", "abc", [](HTMLConverterTest& t) { t.TextLink(t.note, 0, 3); }, "<p>abc</p>"},
        {"link to a note not exported", "abc",
         [](HTMLConverterTest& t) {
             // The destination gets no page, so the link's words stay as plain text.
             t.other->SetBoolean("HTMLDontExport", true);
             t.TextLink(t.other, 0, 3);
         },
         "<p>abc</p>"},
        {"web link", "abc",
         [](HTMLConverterTest& t) { t.TextLink(t.other, 0, 3, "URL", "A&B", "_blank"); },
         "<p><a href=\"URL\"  title=\"A&amp;B\"  target=\"_blank\"  >abc</a></p>"},
        {"web link without a template", "abc",
         [](HTMLConverterTest& t) {
             // The link to a note disappears without a template, while the web link beside it
             // remains.
             t.TextLink(t.other, 0, 1);
             t.TextLink(t.other, 1, 2, "URL");
         },
         "<p>a<a href=\"URL\"  >bc</a></p>", 0, false},
        {"picture", "ab",
         [](HTMLConverterTest& t) {
             // The rectangle reads top, left, bottom, right, so {0, 0, 20, 30} is 30 wide and 20
             // high.
             t.note->GetContent()->AddPicture(1, Rect{0, 0, 20, 30}, nullptr, false);
         },
         "<p>a\r<img src=\"N_0.jpg\" width=\"30\" height=\"20\" alt=\"\" >\rb</p>"},
        {"movie", "ab",
         [](HTMLConverterTest& t) {
             // Differs from the picture case only in a top of 5. The height is still 25 - 5 = 20,
             // but the output is an embed of a .mov file.
             t.note->GetContent()->AddPicture(1, Rect{5, 0, 25, 30}, nullptr, false);
         },
         "<p>a\r<embed src=\"N_0.mov\" width=\"30\" height=\"20\" >\rb</p>"},
        {"two pictures after the paragraph opening", "ab",
         [](HTMLConverterTest& t) {
             // Both come straight after the opening tag, before any letter, and the one added last
             // comes first. The number in the file name follows the order of adding.
             t.note->GetContent()->AddPicture(0, Rect{0, 0, 1, 1}, nullptr, false);
             t.note->GetContent()->AddPicture(1, Rect{0, 0, 2, 2}, nullptr, false);
         },
         "<p>\r<img src=\"N_1.jpg\" width=\"2\" height=\"2\" alt=\"\" >\r"
         "\r<img src=\"N_0.jpg\" width=\"1\" height=\"1\" alt=\"\" >\rab</p>"},
        {"pictures need a template", "ab",
         [](HTMLConverterTest& t) {
             t.note->GetContent()->AddPicture(1, Rect{0, 0, 1, 1}, nullptr, false);
         },
         "<p>ab</p>", 0, false},
    };
    // The paragraph style belongs to the document, not to a note, so a case that changes it would
    // alter the ones after it.
    const SInt16 style = larch.GetPreferences()->mHTMLParagraphStyle;
    for (const Case& c : cases) {
        HTMLConverterTest& t = *this;
        note->SetText(c.text);
        // The template outlives the cases and gathers the pages of link destinations here.
        tmpl.auxiliary.clear();
        c.setup(t);
        // Goes on after a mismatch, so one run shows every failing case by its description.
        EXPECT_EQ(Convert(c.limit, c.withTemplate), c.html) << c.what;
        larch.GetPreferences()->mHTMLParagraphStyle = style;
        // A fresh note and fresh destinations for the next case.
        note = Make("N");
        // The names stay the same, so hrefs such as "../Other?N" hold in whichever case they
        // appear.
        other = Make("Other");
        third = Make("Third");
    }
}

namespace {

// The exit status of tidy over a minimal HTML5 page around the body; -1 without tidy.
int TidyStatus(const std::string& body, std::string& note) {
    if (std::system("command -v tidy >/dev/null 2>&1") != 0) {
        note = "tidy is not installed: the page was not checked by it";
        return -1;
    }
    testsupport::TempFolder dir;
    const std::string path = dir / "page.html";
    // Tidy gets a complete page with doctype, charset and title, so that complaints concern the
    // body and not a missing frame.
    testsupport::WriteFile(path, "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                 "<title>t</title></head><body>\n" +
                                     body + "\n</body></html>\n");
    const int status = std::system(("tidy -errors -quiet '" + path + "' 2>/dev/null").c_str());
    // A shell that did not exit normally gives 99, which fails the callers' test for less than 2.
    // The -1 above means "not checked" and is passed over.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

} // namespace

TEST_F(HTMLConverterTest, AttributeValuesAreEscapedAndThePageIsValid) {
    const std::string hostile = "say \"hi\" <b> & more";
    note->SetText("one two three");
    // The URL already contains "&amp;", which must not become "&amp;amp;", while its quotes and
    // angle brackets are encoded. In the title and class the bare ampersand is encoded too.
    TextLink(other, 0, 3, "http://x.org/?a=\"1\"&amp;b=<2>", hostile, "_blank", hostile);
    TextLink(third, 4, 3);
    const std::string html = Convert();
    EXPECT_EQ(html, "<p><a href=\"http://x.org/?a=&quot;1&quot;&amp;b=&lt;2&gt;\"  "
                    "title=\"say &quot;hi&quot; &lt;b&gt; &amp; more\"  target=\"_blank\"  "
                    "class=\"say &quot;hi&quot; &lt;b&gt; &amp; more\"  >one</a> "
                    "<a href=\"../Third?N\">two</a> three</p>");
    // Hides the fixture's note from here on; this one receives the reason for an unchecked page.
    std::string note;
    const int status = TidyStatus(html, note);
    if (status >= 0) {
        // Tidy exits with 1 for warnings and 2 for errors, so warnings are accepted.
        EXPECT_LT(status, 2) << html;
    } else {
        std::cout << note << "\n";
    }
}

TEST_F(HTMLConverterTest, TheDestinationPageListsEveryNoteWithItsNameEncoded) {
    other->SetName("A & \xF0\x9F\x98\x80");
    note->SetText("abcdefgh");
    TextLink(other, 0, 5);
    TextLink(third, 3, 5);
    // The conversion itself hands the destination page to the template, so it has to run before
    // the page is looked at.
    EXPECT_EQ(Convert(), "<p><a href=\"N_links.html\">abcdefgh</a></p>");
    // Stops the test here if there is no page, since the next line reads the first one.
    ASSERT_EQ(tmpl.auxiliary.size(), 1u);
    const std::string& page = tmpl.auxiliary[0];
    // The same character appears in two forms: as its raw UTF-8 bytes in the href, and as the
    // reference &#x1f600; in the visible text. The ampersand is encoded in both.
    EXPECT_NE(page.find("<li><a HREF=\"../A &amp; \xF0\x9F\x98\x80?N\">A &amp; &#x1f600;</a></li>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<li><a HREF=\"../Third?N\">Third</a></li>"), std::string::npos) << page;
    std::string skipped;
    const int status = TidyStatus(page, skipped);
    if (status >= 0) {
        EXPECT_LT(status, 2) << page;
    }
}
