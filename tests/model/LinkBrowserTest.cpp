/*
 * Checks the dialog that lets the user choose among several links. The headless display takes the
 * place of the screen: a test queues the answer first, then calls Pick or Browse, and finally
 * looks at what was shown. Pick lists the links without the hidden ones and returns the chosen
 * link or null. Browse returns at once when given no link or a single one.
 */
#include "model/LinkBrowser.h"
#include "model/LinkBundle.h"
#include "support/LinkFixture.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"

namespace {

using toolbox::DialogAnswer;

struct Browsing : NotesToLink {
    Link* toB = nullptr;
    Link* toC = nullptr;
    Link* hidden = nullptr;
    Node* gone = nullptr;

    void SetUp() override {
        NotesToLink::SetUp();
        LoadApplicationResourcesForTests();
        display().Reset();
        gone = Make("gone", root);
        toB = Join(a, b, "next");
        hidden = Join(a, gone, "later");
        toC = Join(a, c, "");
        // Hiding the destination puts a hidden link between the two visible ones, so row numbers
        // and positions in All() differ.
        gone->Hide(true);
    }
    void TearDown() override {
        gone->Hide(false);
        delete gone; // showing does not hook it back into the tree
        display().Reset();
        NotesToLink::TearDown();
    }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    LinkBundle All() const { return LinkBundle{toB, hidden, toC}; }
};

TEST_F(Browsing, RowsShowTheVisibleLinksAndTheAnswerPicksOne) {
    struct Case {
        const char* what;
        DialogAnswer answer;
        int expected; // index into the visible links, -1 for none
    };
    const Case cases[] = {
        {"OK takes the first row", DialogAnswer::PressOK(), 0},
        {"a double click takes its row", DialogAnswer().DoubleClickRow(2000, 1), 1},
        {"a row then OK", DialogAnswer().SelectRow(2000, 1).Press(msg_OK), 1},
        {"cancel after choosing a row", DialogAnswer().SelectRow(2000, 1).Press(msg_Cancel), -1},
        {"no row chosen", DialogAnswer().SelectRow(2000, -1).Press(msg_OK), -1},
    };
    // Rows count from zero among the visible links, so row 1 is toC although toC comes third in
    // All().
    const Link* visible[] = {toB, toC};
    for (const Case& c : cases) {
        // Clearing the display for each case keeps the count of shown dialogs at one.
        display().Reset();
        display().QueueAnswer(c.answer);
        Link* picked = LinkBrowser(nullptr).Pick(All());
        EXPECT_EQ(picked, c.expected < 0 ? nullptr : visible[c.expected]) << c.what;
        ASSERT_EQ(display().Shown().size(), 1u) << c.what;
        EXPECT_EQ(display().Shown()[0].id, 207);
        EXPECT_EQ(display().Shown()[0].rows, (std::vector<std::string>{"next ->  b", " ->  c"}));
    }
}

TEST_F(Browsing, BrowseAsksOnlyWhenThereIsAChoice) {
    EXPECT_EQ(LinkBrowser::Browse(nullptr, LinkBundle{}), nullptr);
    // A single link comes back without a question, even a hidden one that the dialog would leave
    // out.
    EXPECT_EQ(LinkBrowser::Browse(nullptr, LinkBundle{hidden}), hidden);
    EXPECT_TRUE(display().Shown().empty());

    display().QueueAnswer(DialogAnswer().DoubleClickRow(2000, 1));
    EXPECT_EQ(LinkBrowser::Browse(nullptr, All()), toC);
    EXPECT_EQ(display().Shown().size(), 1u);
}

TEST_F(Browsing, PickingFromANoteOffersItsOutboundLinks) {
    Link* back = Join(b, c, "back");
    // The cast selects the overload that takes a note.
    EXPECT_EQ(LinkBrowser(nullptr).Pick(static_cast<const Node*>(nullptr)), nullptr);
    EXPECT_TRUE(display().Shown().empty());

    display().QueueAnswer(DialogAnswer::PressOK());
    // toB ends at b and is not offered. Unlike Browse, Pick asks even when there is one link to
    // choose.
    EXPECT_EQ(LinkBrowser(nullptr).Pick(static_cast<const Node*>(b)), back);
    ASSERT_EQ(display().Shown().size(), 1u);
    EXPECT_EQ(display().Shown()[0].rows, (std::vector<std::string>{"back ->  c"}));
}

TEST_F(Browsing, AChooserWithoutItsTableIsAMissingObject) {
    auto& store = toolbox::ResourceStore::Get();
    // This is a copy because AddWindow below replaces the stored window, and the shipped one has
    // to go back at the end for later tests.
    const toolbox::WindowResource shipped = *store.FindWindow(LinkBrowser::kDialog);
    toolbox::WindowResource bare = shipped;
    std::erase_if(bare.panes, [](const auto& pane) { return pane.paneID == LinkBrowser::kTable; });
    store.AddWindow(bare);
    try {
        LinkBrowser(nullptr).Pick(All());
        // ADD_FAILURE records the failure without leaving the test, so the shipped window is still
        // put back.
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
    store.AddWindow(shipped);
}

} // namespace
