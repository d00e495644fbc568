// Document statistics: the report and the tab-separated line, the counts of the tree, the
// links and the words, and the window that shows the report and copies the line.

#include "windows/secondary/SecondaryFixture.h"

#include "model/AliasNode.h"
#include "model/Link.h"
#include "model/NodeVector.h"
#include "text/WTextView.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/Study.h"
#include "windows/secondary/StudyView.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Line() and Report() point the study at the document before reading it. A test that has called
// one of them then asks study directly for the other form. window stays null except in the test
// that opens one.
struct StudyTest : SecondaryTest {
    Study study;
    StudyView* window = nullptr;

    // Runs from the fixture's TearDown() while the document is still set.
    void CloseWindows() override {
        if (window)
            window->DoClose();
    }
    std::string Line() {
        study.For(&larch);
        return study.Line();
    }
    std::string Report() {
        study.For(&larch);
        return study.Report();
    }
    // The line's fields, each ended by its tab.
    static std::vector<std::string> Fields(const std::string& line) {
        std::vector<std::string> fields;
        // from is the start of the field being read and moves just past each tab. For "a\tb\t" it
        // goes 0, 2, 4 and gives "a" and "b"; ending at 4, the line's length, shows that no text
        // follows the last tab.
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             tab = line.find('\t', from = tab + 1))
            fields.push_back(line.substr(from, tab - from));
        EXPECT_EQ(from, line.size()) << "the line ends with a tab";
        return fields;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

} // namespace

TEST_F(StudyTest, AnEmptyDocumentGivesTheReportAndLineAsWrittenByteForByte) {
    // The root is there even in an empty document, so it is the one leaf at depth 1 and, with 0
    // children, also the largest container.
    const std::string largest = root->GetSectionNumber() + ":" + root->Name();
    const std::string notes = std::to_string(larch.CellCount());
    EXPECT_EQ(Report(), notes +
                            " spaces\r0 links\r\r"
                            "1 max depth\r1 leaves\r0 max children\r"
                            "0 maps with 10 or more children\r"
                            "largest: " +
                            largest +
                            " (0) Bounds:0 0\r\r"
                            "Links: 0 total:  0 in map, 0 outbound, 0 inbound.\r"
                            "       0 interior\r"
                            "       0 sequential\r"
                            "No quen spaces\r\r"
                            "Total links: 0     text links 0%     guard fields: 0% \r"
                            "      average guard field has 0 clauses\r\r"
                            "Word count\r  empty: 0\r  <10    0\r  <100   0\r  <1000  0\r"
                            "  >=1000 0\r\r");
    // Eight fields lead: notes, links, depth, leaves, most children, containers of ten or more,
    // then the largest one's number and name. Sixteen zeros follow, which makes 24.
    EXPECT_EQ(study.Line(), notes + "\t0\t1\t1\t0\t0\t" + root->GetSectionNumber() + "\t" +
                                root->Name() +
                                "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t");
    EXPECT_EQ(Fields(study.Line()).size(), 24u);
}

TEST_F(StudyTest, GuardsCountTheirClausesAndTextLinksTheirShare) {
    CNode* a = Note("a", "some text");
    CNode* b = Note("b");
    // Split at & and |, this guard has three clauses: the colour test, the size test and $Done.
    Join(a, b, "$Color==\"red\" & $Size>2 | $Done");
    // Characters 0 to 3 of the source, "some", carry this link. It counts as a text link, and its
    // guard is left out of the guard figures.
    Join(a, b, "Textlink", 0, 4);
    Join(b, a);
    const std::string report = Report();
    // One link in three is a text link and one in three has a counted guard, hence 33.33% twice.
    // The clause average is taken over the guarded link alone, 3 / 1, not over the three links.
    EXPECT_TRUE(Has(report, "Total links: 3     text links 33.33%     guard fields: 33.33% \r"))
        << report;
    EXPECT_TRUE(Has(report, "average guard field has 3 clauses\r"));
    const auto fields = Fields(study.Line());
    ASSERT_EQ(fields.size(), 24u);
    // The line gives the same shares as fractions, at indexes 15 to 18: links, text links, guarded
    // links, average clauses.
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 15, fields.begin() + 19),
              (std::vector<std::string>{"3", "0.3333", "0.3333", "3"}));
}

TEST_F(StudyTest, ListsTheNotesWorthLinkingToThatNothingLinksTo) {
    // Five characters are enough to be listed and three are too few. "linked" has eight but is
    // left out because a link arrives there; "source" has no text.
    Note("five", "abcde");
    Note("three", "abc");
    CNode* linked = Note("linked", "abcdefgh");
    Join(Note("source"), linked);
    const std::string report = Report();
    EXPECT_TRUE(Has(report, "1 QuenSpaces:\r     five\r\r")) << report;
    EXPECT_FALSE(Has(report, "three\r"));
}

TEST_F(StudyTest, TheFirstOfTheLargestContainersAndItsLinksAndBounds) {
    CNode* first = Note("first");
    CNode* second = Note("second");
    std::vector<CNode*> kids;
    for (int i = 0; i < 12; ++i) {
        // x runs from 0 to 110 and y is 2.5 for every third note. The last note, at x 110, has y
        // 0, so the expected bounds of 110 and 2.5 are the largest value on each axis, taken from
        // different notes.
        kids.push_back(Note("k", {}, first, 10.0 * i, i % 3 == 0 ? 2.5 : 0));
        Note("s", {}, second);
    }
    // Root, first, the fifth child and this note make the depth of 4.
    CNode* deep = Note("deep", {}, kids[4]);
    Join(kids[0], kids[1]); // in map, sequential
    // deep lies below first but is not its direct child, so the link leaves the map and yet stays
    // inside the subtree: it counts as both outbound and interior.
    Join(kids[0], deep);    // outbound, interior
    Join(second, kids[2]);  // inbound
    // Both ends lie outside first, so this link is missing from its total of 3.
    Join(second, second->Son());
    // Both containers hold 12 notes; the earlier one in the outline wins.
    EXPECT_EQ(study.MostChildren(root), first);
    const std::string report = Report();
    EXPECT_TRUE(
        Has(report, "largest: " + first->GetSectionNumber() + ":first (12) Bounds:110 2.5\r\r"))
        << report;
    EXPECT_TRUE(Has(report, "Links: 3 total:  1 in map, 1 outbound, 1 inbound.\r"
                            "       1 interior\r"
                            "       1 sequential\r"));
    EXPECT_TRUE(Has(report, "2 maps with 10 or more children\r"));
    EXPECT_TRUE(Has(report, "12 max children\r"));
    EXPECT_TRUE(Has(report, "4 max depth\r"));
}

TEST_F(StudyTest, WordCountsFallIntoTheirBuckets) {
    Note("empty");
    Note("few", "one two three");
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "word ";
    // 150 words fall between 100 and 999, so the note lands in the <1000 row. The three counts add
    // up to the three notes made, without the root.
    Note("many", many);
    EXPECT_TRUE(Has(Report(), "  empty: 1\r  <10    1\r  <100   0\r  <1000  1\r  >=1000 0\r\r"));
}

TEST_F(StudyTest, AHundredThousandDeepChainReportsItsDepth) {
    Node* parent = root;
    {
        // The batch ends with this block, before the study reads the tree.
        StChanges batch(&larch);
        for (int i = 0; i < 100000; ++i)
            parent = CNode::Create("c", parent, nullptr, 0, 0, true);
    }
    // 100000 notes below the root give 100001 levels. A walk that called itself once per level
    // would nest as deeply, so the counting has to hold up without running out of stack.
    EXPECT_EQ(study.Depth(root), 100001);
    EXPECT_TRUE(Has(Report(), "100001 max depth\r"));
    EXPECT_EQ(study.LeafCount(root), 1);
}

TEST_F(StudyTest, TheReportAgreesWithTheCountsTakenOneByOne) {
    // A chain climbed back several levels before a shallower branch, two tied containers (the
    // first deep inside the chain), an alias, a hidden note (out of the outline, so in no
    // figure) and a note only it links to, notes without text or links, and words of letters
    // beyond ASCII.
    CNode* a = Note("a", "plain text here");
    Node* chain = a;
    std::vector<CNode*> c;
    for (int i = 1; i <= 5; ++i) {
        c.push_back(Note(("c" + std::to_string(i)).c_str(), {}, chain));
        chain = c.back();
    }
    c[4]->SetText("naïve café");
    // With c4 already there, nine leaves bring c3 to ten children, level with "lonely", which
    // comes later in the outline.
    for (int i = 0; i < 9; ++i)
        Note("leaf", {}, c[2]);
    CNode* b = Note("b", "北京");
    Note("d2", {}, Note("d1", {}, b));
    AliasNode* alias = AliasNode::CreateFor(a, root, b, 0, 0, true);
    ASSERT_NE(alias, nullptr);
    CNode* hidden = Note("hidden", "secret words");
    CNode* e = Note("e", "only a hidden note links here");
    CNode* lonely = Note("lonely");
    for (int i = 0; i < 10; ++i)
        Note("k", {}, lonely);
    Join(b, a);
    Join(a, hidden);
    Join(hidden, e);
    hidden->Hide(true);
    // Being a local, this frees the note when the test body ends, before TearDown() clears the
    // document.
    const std::unique_ptr<Node> hiddenHeld(hidden); // a hidden note belongs to whoever hid it

    const auto fields = Fields(Line());
    ASSERT_EQ(fields.size(), 24u);
    // Depth, leaves, most children, containers of ten or more, the largest.
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 2, fields.begin() + 8),
              (std::vector<std::string>{"7", "23", "10", "2", c[2]->GetSectionNumber(), "c3"}));
    EXPECT_EQ(study.Depth(root), 7);
    EXPECT_EQ(study.LeafCount(root), 23);
    EXPECT_EQ(study.MaxChildCount(root), 10u);
    EXPECT_EQ(study.NodesWithChildren(root, 10).GetCount(), 2);
    EXPECT_EQ(study.MostChildren(root), c[2]);

    // The notes nothing links to, in outline order, as listed one by one.
    NodeVector unlinked;
    study.QuenSpaces(root, unlinked);
    std::string listed = std::to_string(unlinked.GetCount()) + " QuenSpaces:\r";
    for (const Node* n : unlinked)
        listed += "     " + n->Name() + "\r";
    EXPECT_TRUE(Has(study.Report(), listed + "\r")) << study.Report();
    EXPECT_EQ(fields[14], std::to_string(unlinked.GetCount()));
    // c5, b and e are expected at least, and the check guards the indexing below.
    ASSERT_GE(unlinked.GetCount(), 3);
    EXPECT_EQ(unlinked[0], c[4]);
    EXPECT_EQ(unlinked[1], b);
    EXPECT_FALSE(unlinked.Has(hidden));
    // e's one link comes from the hidden note, which does not count, while a is linked from b and
    // stays off the list.
    EXPECT_TRUE(unlinked.Has(e));
    EXPECT_FALSE(unlinked.Has(a));

    // Words: every note but the root; letters beyond ASCII make words, not breaks.
    long buckets[5] = {};
    for (Node* n = root->Next(); n; n = n->Next()) {
        const long words = n->WordCount();
        // The limits are exclusive: 9 words go to bucket 1, 10 to bucket 2.
        ++buckets[words == 0 ? 0 : words < 10 ? 1 : words < 100 ? 2 : words < 1000 ? 3 : 4];
    }
    // Were the accented letters breaks, "naïve café" would split into three pieces, not two.
    EXPECT_EQ(c[4]->WordCount(), 2);
    EXPECT_EQ(b->WordCount(), 1);
    // 31 notes lie below the root. Five have words: a, its alias, c5, b and e; the other 26 are
    // empty.
    EXPECT_EQ(buckets[0], 26);
    EXPECT_EQ(buckets[1], 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fields[std::size_t(19 + i)], std::to_string(buckets[i])) << i;
}

TEST_F(StudyTest, TheWindowReportsIntoItsPaneAndCopiesTheLineInBothFlavours) {
    StudyView::Register();
    // The tab in the name would add a 25th field if it reached the line as it is; the line shows a
    // space in its place.
    CNode* beijing = Note("北京\tx");
    for (int i = 0; i < 3; ++i)
        Note("c", "ab", beijing);
    auto* views = dynamic_cast<FablegroveViews*>(larch.ViewMaker());
    window = dynamic_cast<StudyView*>(views->StudyView(beijing));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetType(), 217);
    // Its own title, not the note's; its first report shown from the top.
    EXPECT_EQ(window->GetUTF8Descriptor(), StudyView::kTitle);
    SInt32 from = -1, to = -1;
    window->GetTextView()->GetTextSelection(from, to);
    EXPECT_EQ(from, 0);
    toolbox::Pasteboard* board = toolbox::Display::Get().GetPasteboard();
    const auto utf8 = board->GetFlavor(FourCC("utf8"));
    const auto text = board->GetFlavor(FourCC("TEXT"));
    ASSERT_TRUE(utf8 && text);
    const auto fields = Fields(*utf8);
    ASSERT_EQ(fields.size(), 24u);
    EXPECT_EQ(fields[7], "北京 x");
    EXPECT_EQ(Fields(*text).size(), 24u);
    EXPECT_NE(*text, *utf8); // Mac Roman has no such characters; the line keeps its shape
    // The report keeps the name whole.
    EXPECT_TRUE(Has(window->GetStudy().Report(), ":北京\tx (3) "));

    const SInt32 once = window->GetTextView()->GetTextLength();
    EXPECT_GT(once, 0);
    // A second request returns the same window and adds the new report after the first. The length
    // must be at least 2 * once - 1, so one character may be lost where the two meet.
    EXPECT_EQ(views->StudyView(beijing), window);
    EXPECT_GT(window->GetTextView()->GetTextLength(), 2 * once - 2);
    // The new report from its first line.
    window->GetTextView()->GetTextSelection(from, to);
    // The first report fills offsets 0 to once - 1, so the second one starts at once.
    EXPECT_EQ(from, once);
}

TEST_F(StudyTest, WithoutATextPaneSayFails) {
    // Inherits the constructors alone and is built from an empty resource, so there is no text
    // pane for Say() to write to. It must throw the nil-pointer error instead of using a null
    // pane.
    struct Paneless : StudyView {
        using StudyView::StudyView;
    };
    toolbox::WindowResource resource;
    Paneless paneless(resource, nullptr);
    try {
        paneless.Say("x");
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
}
