// The history window: the notes read in order over an empty last row, going back to an
// entry (dropping the later ones, opening its note or not), clearing, and notes that go.

#include "windows/secondary/ListWindowsFixture.h"

#include "hypertext/History.h"
#include "windows/secondary/HistoryView.h"

#include <string>
#include <vector>

namespace {

using Listing = std::vector<std::string>;

// Three notes are ready before the window exists, so each test decides what has been read before
// Open. Read puts entries straight into the document's history, while going back and clearing
// reach it as messages to the window. Entries then gives what the history holds and Listed gives
// the rows shown, which end in an extra empty one.
struct HistoryTest : ListWindowsTest {
    HistoryView* history = nullptr;
    CNode* a = nullptr;
    CNode* b = nullptr;
    CNode* c = nullptr;

    void SetUp() override {
        ListWindowsTest::SetUp();
        HistoryView::RegisterClass();
        a = Note("a");
        b = Note("b");
        c = Note("c");
    }
    HistoryView* Open() {
        history = HistoryView::HistoryViewer(&larch, &doc);
        window = history;
        return history;
    }
    void Read(std::initializer_list<Node*> notes) {
        for (Node* note : notes)
            larch.GetHistory()->Remember(note);
    }
    Listing Listed() const { return Rows(history->GetNodeList()); }
    Listing Entries() const {
        Listing names;
        for (const auto& item : larch.GetHistory()->GetHistoryList())
            names.push_back(item->GetNode()->Name());
        return names;
    }
};

TEST_F(HistoryTest, ListsTheNotesReadInOrderWithTheLastSelected) {
    // Reading b twice running leaves one entry. Only an immediate repeat is folded: a, read again
    // after c, gets a second row further down.
    Read({a, b, b, c});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(history->GetType(), 8);
    EXPECT_EQ(history->WindowTitle(), "History");
    EXPECT_EQ(Listed(), (Listing{"a", "b", "c", ""}));
    // Rows count from 1, so 3 is c, the last real entry, and not the empty row 4.
    EXPECT_EQ(history->SelectedItem(), 3u);
    ASSERT_NE(history->ChosenHistoryItem(), nullptr);
    EXPECT_EQ(history->ChosenHistoryItem()->GetNode(), c);
    // The window hears every change of the history.
    Read({a});
    EXPECT_EQ(Listed(), (Listing{"a", "b", "c", "a", ""}));
    EXPECT_EQ(history->SelectedItem(), 4u);
}

TEST_F(HistoryTest, GoingBackDropsTheLaterEntriesAndOpensTheNote) {
    Read({a, b, c});
    ASSERT_NE(Open(), nullptr);
    // Row 2 is b. The chosen entry itself stays and only c, after it, is dropped.
    history->SelectItem(2);
    history->ListenToMessage(HistoryView::kGoBack, history->GetNodeList());
    EXPECT_EQ(Entries(), (Listing{"a", "b"}));
    EXPECT_EQ(Listed(), (Listing{"a", "b", ""}));
    EXPECT_EQ(TakeOpened(), (Listing{"text b"}));
}

TEST_F(HistoryTest, TheBackButtonDropsWithoutOpening) {
    Read({a, b, c});
    ASSERT_NE(Open(), nullptr);
    history->SelectItem(1);
    history->ListenToMessage(HistoryView::kBackButton, nullptr);
    EXPECT_EQ(Entries(), (Listing{"a"}));
    EXPECT_EQ(Listed(), (Listing{"a", ""}));
    EXPECT_TRUE(TakeOpened().empty());
}

TEST_F(HistoryTest, ClearingLeavesTheEmptyRow) {
    Read({a, b});
    ASSERT_NE(Open(), nullptr);
    history->ListenToMessage(HistoryView::kClearButton, nullptr);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Listed(), (Listing{""}));
    // 0 means that no row is selected, although the empty row is still there.
    EXPECT_EQ(history->SelectedItem(), 0u);
    EXPECT_EQ(history->ChosenHistoryItem(), nullptr);
}

TEST_F(HistoryTest, TheEmptyLastRowAndNoSelectionDoNothing) {
    Read({a, b});
    ASSERT_NE(Open(), nullptr);
    history->SelectItem(3);
    EXPECT_EQ(history->ChosenHistoryItem(), nullptr);
    // Each message is sent twice, first with the empty row 3 selected and then with nothing
    // selected. Row 3 is selected again at the end so that the next message starts from the same
    // state.
    for (MessageT message : {HistoryView::kGoBack, HistoryView::kBackButton}) {
        history->ListenToMessage(message, nullptr);
        history->GetNodeList()->UnselectAllCells(false);
        history->ListenToMessage(message, nullptr);
        history->SelectItem(3);
    }
    EXPECT_EQ(Entries(), (Listing{"a", "b"}));
    EXPECT_TRUE(TakeOpened().empty());
}

TEST_F(HistoryTest, ANoteDeletedElsewhereLeavesTheListAtOnce) {
    Read({a, b, c});
    ASSERT_NE(Open(), nullptr);
    // The deletion goes through the document and not the window, and nothing here asks the list to
    // refresh. The entry goes from the middle, and its neighbours keep their order.
    larch.AttemptToDelete(b);
    EXPECT_EQ(Entries(), (Listing{"a", "c"}));
    EXPECT_EQ(Listed(), (Listing{"a", "c", ""}));
}

} // namespace
