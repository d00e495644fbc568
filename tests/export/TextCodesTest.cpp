// The codes that put a note's text into a page: ^text^ and ^paragraphs^ whole, cut, marked up
// or plain; ^randomline^; ^indent^; and template code typed into a note's text.

#include "RecordingExporter.h"
#include "TemplateFixture.h"
#include "export/codes/MarkupFirstParagraphs.h"
#include "foundation/RandomIndex.h"

#include <cstdlib>
#include <set>

namespace {

// Renders templates holding ^text^, ^paragraphs^, ^randomline^ and ^indent^ for notes whose text
// each test sets, and compares the page exactly. Page parses its template anew on each call but
// passes the fixture's one exporter, so whatever that exporter keeps is carried from page to page
// within a test. The later tests swap in an exporter without HTML and build notes whose texts
// include each other.
struct TextCodesTest : TemplateTest {
    RecordingExporter exporter{&larch};
    CNode* note = Make("Note");

    std::string Page(const std::string& text, const Node* n) {
        ExportTemplate tmpl(text, &exporter, nullptr);
        std::ostringstream out;
        tmpl.Export(out, n, n, nullptr);
        return out.str();
    }
    std::string Page(const std::string& text) { return Page(text, note); }
};

} // namespace

TEST_F(TextCodesTest, TextIsMarkedUpCutOrPlain) {
    note->SetText("one two <three> & four");
    // A lone number is the word limit for the current note, so (2) and (this,2) agree. A marked-up
    // cut ends in three dots and a plain one does not. A limit of 0 or -1 leaves marked-up text
    // whole, but -1 with plain writes nothing.
    const struct {
        const char* code;
        std::string page;
    } cases[] = {
        {"^text^", "<p>one two <three> &amp; four</p>"},
        {"^text(0)^", "<p>one two <three> &amp; four</p>"},
        {"^text(plain)^", "one two <three> &amp; four"},
        {"^text(2)^", "<p>one two...</p>"},
        {"^text(this,2)^", "<p>one two...</p>"},
        {"^text(2;plain)^", "one two"},
        {"^text(this,2,plain)^", "one two"},
        {"^text(this,-1)^", "<p>one two <three> &amp; four</p>"},
        // A limit below 1 cuts to nothing.
        {"^text(this,-1,plain)^", ""},
        {"^text(Intro)^", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Page(c.code), c.page) << c.code;

    // A note kept from markup writes its text plain, entity-filtered, its ampersands kept.
    note->SetText("caf\xC3\xA9 & <b>");
    note->SetBoolean("HTMLMarkupText", false);
    EXPECT_EQ(Page("^text^"), "caf&#xe9; & <b>");
    note->SetBoolean("HTMLMarkupText", true);
    // A note without text gives an empty page, not an empty paragraph.
    EXPECT_EQ(Page("^text^", templates), "");
    templates->SetText("caf\xC3\xA9");
    EXPECT_EQ(Page("^text^", templates), "caf&#xe9;");
}

TEST_F(TextCodesTest, ParagraphsCountLinesAndWordsNeverSplitACharacter) {
    note->SetText("\rFirst line\rSecond");
    // The leading return makes an empty first paragraph, which uses up the limit of 1.
    EXPECT_EQ(Page("^paragraphs(1;plain)^"), "\r");
    note->SetText("First line\r\rSecond line\rThird");
    // The empty line between the two does not use up the limit, and the return after the second
    // paragraph is left out.
    EXPECT_EQ(Page("^paragraphs(2;plain)^"), "First line\r\rSecond line");

    // Words count over characters: the cut after an emoji keeps it whole.
    note->SetText("a\xF0\x9F\x98\x80 b c");
    EXPECT_EQ(Page("^text(1;plain)^"), "a&#x1f600;");
    EXPECT_EQ(Page("^text(1)^"), "<p>a&#x1f600;...</p>");
    MarkupText cut("text", "this,1");
    // Positions are in UTF-16 units: x takes one and the emoji two, so the first word ends at 3.
    EXPECT_EQ(cut.FindFirstWordsOf(u"x\U0001F600 y", 1), 3);
    MarkupText two("text", "this,2");
    EXPECT_EQ(two.FindFirstWordsOf(u"one two three", 2), 7);
    // The cut takes in a wider gap: "one two" ends at 7, but with two spaces after it the position
    // is 9, where the third word starts.
    EXPECT_EQ(two.FindFirstWordsOf(u"one two  three", 2), 9);
}

TEST_F(TextCodesTest, TemplateCodeInANoteRendersForTheNote) {
    note->SetText("About ^title^ here");
    EXPECT_EQ(Page("^text^"), "<p>About Note here</p>");
    // A ^text^ inside the text sees that its note is being written and says so.
    note->SetText("Loop ^text^");
    EXPECT_EQ(Page("^text^"), "<p>Loop <^text(Note,):: text tries to include itself ></p>");
    // The same note's text on the next page is written again.
    note->SetText("\xF0\x9F\x98\x80 ^title^");
    // The emoji is now both typed in the text and produced by ^title^, and both must come out as
    // one entity.
    note->SetName("Smile \xF0\x9F\x98\x80");
    EXPECT_EQ(Page("^text^"), "<p>&#x1f600; Smile &#x1f600;</p>");
}

TEST_F(TextCodesTest, RandomLineDrawsOneLineEquallyFromTheText) {
    note->SetText("a\rb\rc\r");
    std::srand(7);
    const long draw = RandomIndex::Draw();
    // Seeding again with the same value makes the page repeat the draw just taken, so the expected
    // line can be computed. This relies on ^randomline^ using the first number drawn.
    std::srand(7);
    // The return at the end does not begin a fourth line, hence 3.
    EXPECT_EQ(Page("^randomline^"), std::string(1, "abc"[RandomIndex::Of(3, draw)]));
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Page("^randomline^"));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

    note->SetText("only\r");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Page("^randomline^"), "only");
    // An empty line in the middle does count, and may be drawn like the others.
    note->SetText("a\r\rb");
    seen.clear();
    for (int i = 0; i < 200; ++i)
        seen.insert(Page("^randomline^"));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "", "b"}));
    note->SetText("");
    EXPECT_EQ(Page("^randomline^"), "");
}

TEST_F(TextCodesTest, IndentRepeatsItsTextUpToAHundredTimes) {
    CNode* deep = Make("Deep", Make("Mid", note));
    // Deep lies two levels below note and gets two tabs.
    EXPECT_EQ(Page("^indent^", deep), "\t\t");
    EXPECT_EQ(Page("^indent(\"-\")^", deep), "--");
    CNode* parent = Make("Parent");
    for (int i = 0; i < 100; ++i)
        Make("Child", parent);
    EXPECT_EQ(Page("^indent(\" \",$ChildCount)^", parent), std::string(100, ' '));
    // One child more makes the count 101, and the code then writes nothing instead of stopping at
    // 100.
    Make("Child", parent);
    EXPECT_EQ(Page("^indent(\" \",$ChildCount)^", parent), "");
    EXPECT_EQ(Page("^indent(x,\"bad(\")^"), "");
}

TEST_F(TextCodesTest, ATextExportWritesThePlainTextCut) {
    struct TextExporter : RecordingExporter {
        using RecordingExporter::RecordingExporter;
        // The one difference from the other exporter. With it false, the same codes write no
        // paragraph tags, no entities and no dots after a cut.
        bool UseHTML() const override { return false; }
    } text(&larch);
    note->SetText("one two \xF0\x9F\x98\x80 three");
    ExportTemplate tmpl("^text^|^text(3)^", &text, nullptr);
    std::ostringstream out;
    tmpl.Export(out, note, note, nullptr);
    EXPECT_EQ(out.str(), "one two \xF0\x9F\x98\x80 three|one two \xF0\x9F\x98\x80");
}

TEST_F(TextCodesTest, TextsThatHoldEachOtherEndLikeInclusions) {
    CNode* ping = Make("Ping");
    CNode* pong = Make("Pong");
    ping->SetText("ping ^text(Pong)^");
    pong->SetText("pong ^text(Ping)^");
    // The second visit to Ping is refused where ^text(Ping)^ stands, and the message names Pong,
    // the note whose text holds that code.
    EXPECT_EQ(Page("^text^", ping),
              "<p>ping <p>pong <^text(Pong,):: text tries to include itself ></p></p>");

    // A long chain of texts ends at the rendering limit instead of the stack's.
    std::vector<CNode*> chain;
    for (int i = 0; i < 300; ++i)
        chain.push_back(Make(("C" + std::to_string(i)).c_str()));
    // Each text names the next note and none comes round again, so the message expected below
    // cannot stem from a cycle, only from the depth.
    for (int i = 0; i < 300; ++i)
        chain[std::size_t(i)]->SetText("^text(C" + std::to_string(i + 1) + ")^");
    const std::string page = Page("^text^", chain[0]);
    EXPECT_NE(page.find("text tries to include itself"), std::string::npos);
}
