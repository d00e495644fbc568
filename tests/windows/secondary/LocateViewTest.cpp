// The locate window: every note but aliases and the root, in case-insensitive order; finding
// a note by the start of its name as it is typed; the list and the document's selection
// following each other; opening, deleting and the commands; links drawn over the list.

#include "windows/secondary/ListWindowsFixture.h"

#include "model/LinkRecord.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LControl.h"
#include "windows/secondary/LocateView.h"

#include <string>
#include <vector>

namespace {

using Listing = std::vector<std::string>;

constexpr CommandT kDuplicate = 1048;
constexpr CommandT kExplode = 1077;

struct LocateTest : ListWindowsTest {
    LocateView* locate = nullptr;
    CNode* apple = nullptr;
    CNode* banana = nullptr;
    CNode* cherry = nullptr;

    void SetUp() override {
        ListWindowsTest::SetUp();
        LocateView::RegisterClass();
        // Made out of order, one of them inside another.
        cherry = Note("cherry", "a stone fruit");
        banana = Note("Banana");
        apple = Note("apple", {}, cherry);
    }
    LocateView* Open(Node* note = nullptr) {
        locate = LocateView::CreateLocateView(&larch, note, &doc);
        window = locate;
        return locate;
    }
    Listing Listed() const { return Rows(locate->GetNodeList()); }
    UInt32 Row() const { return SelectedRow(locate->GetNodeList()); }
    static EventRecord Key(unsigned char c, UInt16 modifiers = 0) {
        EventRecord event;
        event.what = keyDown;
        event.message = c;
        event.modifiers = modifiers;
        return event;
    }
    // Types the keys and lets the idle task act on them, a tick on.
    void Type(const std::string& keys) {
        for (unsigned char c : keys)
            locate->HandleKeyPress(Key(c));
        Idle();
    }
    void Idle(UInt32 ticks = 1) {
        toolbox::Clock::Advance(ticks);
        EventRecord idle;
        locate->SpendTime(idle);
    }
    std::string Caption() const { return locate->GetUTF8StaticText(LocateView::kCaption); }
};

TEST_F(LocateTest, ListsEveryNoteButAliasesAndTheRootInCaseInsensitiveOrder) {
    Note("Apple");
    AliasNode::CreateFor(banana);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(locate->GetType(), 13);
    EXPECT_EQ(locate->WindowTitle(), "Locate");
    EXPECT_TRUE(locate->HasColorMenu());
    // Listing equal but for case: the capital first.
    EXPECT_EQ(Listed(), (Listing{"Apple", "apple", "Banana", "cherry"}));
    EXPECT_EQ(Row(), 0u);
}

TEST_F(LocateTest, OpensWithTheDocumentsSelectionChosen) {
    ASSERT_NE(Open(banana), nullptr);
    EXPECT_EQ(Selected(), banana);
    EXPECT_EQ(Row(), 2u);
    EXPECT_EQ(locate->ChosenNode(), banana);
}

TEST_F(LocateTest, FindsTheNoteTheTypedTextStarts) {
    ASSERT_NE(Open(), nullptr);
    // "bz" sorts after Banana and before cherry: the note before the first name after it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"b", "Banana"}, {"B", "Banana"}, {"ban", "Banana"}, {"bz", "Banana"},
        {"c", "cherry"}, {"ap", "apple"}, {"a", "apple"},
    };
    for (const auto& [typed, chosen] : cases) {
        Select(nullptr);
        locate->Find(typed);
        ASSERT_NE(Selected(), nullptr) << typed;
        EXPECT_EQ(Selected()->Name(), chosen) << typed;
        EXPECT_EQ(locate->ChosenNode(), Selected()) << typed;
    }
    // After every name, and empty: the selection stays.
    Select(banana);
    locate->Find("d");
    locate->Find("");
    EXPECT_EQ(Selected(), banana);
    EXPECT_EQ(Row(), 2u);
}

TEST_F(LocateTest, TextBeforeTheFirstNameChoosesTheFirstNote) {
    apple->SetName("blueberry");
    cherry->SetName("bramble");
    banana->SetName("bilberry");
    ASSERT_NE(Open(), nullptr);
    locate->Find("a");
    EXPECT_EQ(Selected(), banana);
    EXPECT_EQ(Row(), 1u);
}

TEST_F(LocateTest, TypingFindsAsTheCaptionShowsAndClearsAfterTwoSeconds) {
    ASSERT_NE(Open(), nullptr);
    Type("ch");
    EXPECT_EQ(Caption(), "ch");
    EXPECT_EQ(Selected(), cherry);
    EXPECT_EQ(Row(), 3u);
    Idle(121);
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(locate->TypeaheadString(), "");
    Type("b");
    EXPECT_EQ(Selected(), banana);
}

TEST_F(LocateTest, CommandKeysNeverReachTheTypeahead) {
    ASSERT_NE(Open(), nullptr);
    Select(apple);
    locate->HandleKeyPress(Key('c', cmdKey));
    Idle();
    EXPECT_EQ(locate->TypeaheadString(), "");
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(Selected(), apple);
}

TEST_F(LocateTest, AGreekNameIsFoundByTypingItsCharacters) {
    Note("\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"); // Ωμέγα
    Note("\xCE\xA9\xCF\x81\xCE\xB1");                 // Ωρα
    ASSERT_NE(Open(), nullptr);
    // The screen gives each key its text; Ω and μ have Mac Roman codes, έ none.
    auto& display = toolbox::Display::Get();
    for (const auto& [code, text] : std::vector<std::pair<unsigned char, std::string>>{
             {0xBD, "\xCE\xA9"}, {0xB5, "\xCE\xBC"}, {0, "\xCE\xAD"}}) {
        display.PostEvent(Key(code), text);
        EventRecord event;
        ASSERT_TRUE(display.WaitNextEvent(event, 0));
        locate->HandleKeyPress(event);
    }
    Idle();
    EXPECT_EQ(Caption(), "\xCE\xA9\xCE\xBC\xCE\xAD");
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->Name(), "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1");
    // A plain key after them types itself, never the text the last screen key left.
    locate->HandleKeyPress(Key('x'));
    EXPECT_EQ(Caption(), "\xCE\xA9\xCE\xBC\xCE\xAD" "x");
}

TEST_F(LocateTest, ReturnOpensTheChosenNotesTextAndNothingWithoutOne) {
    ASSERT_NE(Open(), nullptr);
    locate->HandleKeyPress(Key(13));
    EXPECT_TRUE(TakeOpened().empty());
    Select(banana);
    locate->HandleKeyPress(Key(13));
    locate->HandleKeyPress(Key(3));
    locate->ListenToMessage(LocateView::kOpen, nullptr);
    EXPECT_EQ(TakeOpened(), (Listing{"text Banana", "text Banana", "text Banana"}));
}

TEST_F(LocateTest, MovementKeysChooseAndSelectTheNoteTheyReach) {
    ASSERT_NE(Open(), nullptr);
    locate->HandleKeyPress(Key(1)); // home
    EXPECT_EQ(Selected(), apple);
    locate->HandleKeyPress(Key(4)); // end
    EXPECT_EQ(Selected(), cherry);
    locate->HandleKeyPress(Key(31));
    EXPECT_EQ(Row(), 3u);
    locate->HandleKeyPress(Key(30));
    EXPECT_EQ(Selected(), banana);
    locate->MoveSelection(-10);
    EXPECT_EQ(Selected(), apple);
    locate->MoveSelection(10);
    EXPECT_EQ(Selected(), cherry);
}

TEST_F(LocateTest, BackspaceDeletesTheChosenNoteAndChoosesTheOneAbove) {
    ASSERT_NE(Open(), nullptr);
    Select(cherry); // cherry holds apple: the row above goes with it otherwise
    Select(banana);
    locate->HandleKeyPress(Key(8));
    EXPECT_FALSE(larch.HasNode(banana) && !banana->IsHidden());
    EXPECT_EQ(Listed(), (Listing{"apple", "cherry"}));
    EXPECT_EQ(Selected(), apple);
    EXPECT_EQ(Row(), 1u);
    // On the first row the window chooses no other note itself.
    locate->HandleKeyPress(Key(8));
    EXPECT_EQ(Listed(), (Listing{"cherry"}));
    EXPECT_NE(Selected(), cherry);
}

TEST_F(LocateTest, NothingIsDeletedInADocumentThatMayNotBeEdited) {
    doc.readOnly = true;
    ASSERT_NE(Open(), nullptr);
    Select(banana);
    locate->HandleKeyPress(Key(8));
    locate->DeleteChosenNode();
    EXPECT_EQ(Listed(), (Listing{"apple", "Banana", "cherry"}));
    EXPECT_EQ(Selected(), banana);
}

TEST_F(LocateTest, ASelectionMadeElsewhereMovesTheRowWithoutRebuildingTheList) {
    ASSERT_NE(Open(), nullptr);
    const unsigned long fills = locate->FillCount();
    Select(cherry);
    EXPECT_EQ(Row(), 3u);
    Select(apple);
    EXPECT_EQ(Row(), 1u);
    EXPECT_EQ(locate->FillCount(), fills);
    // Choosing a row selects its note in the document, without a rebuild either.
    locate->GetNodeList()->UnselectAllCells(false);
    locate->GetNodeList()->SelectCell(STableCell(2, 1));
    EXPECT_EQ(Selected(), banana);
    EXPECT_EQ(locate->FillCount(), fills);
}

TEST_F(LocateTest, NotesMadeRenamedOrDeletedElsewhereAreListedAsTheyAreNow) {
    ASSERT_NE(Open(), nullptr);
    CNode* date = Note("date");
    EXPECT_EQ(Listed(), (Listing{"apple", "Banana", "cherry", "date"}));
    banana->SetName("zucchini");
    EXPECT_EQ(Listed(), (Listing{"apple", "cherry", "date", "zucchini"}));
    larch.AttemptToDelete(date);
    EXPECT_EQ(Listed(), (Listing{"apple", "cherry", "zucchini"}));
    // Finding never reaches the note that went.
    locate->Find("d");
    EXPECT_NE(Selected(), date);
}

TEST_F(LocateTest, CommandsAreEnabledAsTheDocumentAndTheSelectionAllow) {
    struct Case {
        CommandT command;
        bool editable; // with a selected note with text, in an editable document
        bool noNote;   // with no note selected
        bool readOnly; // with a selected note, read-only
    };
    const std::vector<Case> cases = {
        {cmd_Cut, true, false, false},    {cmd_Copy, true, false, true},
        {cmd_Paste, true, true, false},   {cmd_Clear, true, false, false},
        {kDuplicate, true, false, false}, {kExplode, true, false, false},
    };
    ASSERT_NE(Open(), nullptr);
    auto enabled = [&](CommandT command) {
        bool on = false, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        locate->FindCommandStatus(command, on, usesMark, mark, name);
        return on;
    };
    for (const Case& c : cases) {
        doc.readOnly = false;
        Select(cherry);
        EXPECT_EQ(enabled(c.command), c.editable) << c.command;
        Select(nullptr);
        EXPECT_EQ(enabled(c.command), c.noNote) << c.command;
        doc.readOnly = true;
        Select(cherry);
        EXPECT_EQ(enabled(c.command), c.readOnly) << c.command;
    }
    // Explode wants text.
    doc.readOnly = false;
    Select(banana);
    EXPECT_FALSE(enabled(kExplode));
}

TEST_F(LocateTest, ClearAndDuplicateActOnTheSelectedNote) {
    ASSERT_NE(Open(), nullptr);
    Select(banana);
    locate->ObeyCommand(kDuplicate, nullptr);
    EXPECT_EQ(Listed(), (Listing{"apple", "Banana", "Banana copy", "cherry"}));
    Select(banana);
    locate->ObeyCommand(cmd_Clear, nullptr);
    EXPECT_EQ(Listed(), (Listing{"apple", "Banana copy", "cherry"}));
    locate->ListenToMessage(LocateView::kTrashed, nullptr);
    locate->ListenToMessage(LocateView::kTrashed, apple);
    EXPECT_EQ(Listed(), (Listing{"Banana copy", "cherry"}));
}

// A link dragged over the list: taken over any row but the link's own source.
TEST_F(LocateTest, ALinkIsTakenOverAnotherNotesRow) {
    ASSERT_NE(Open(), nullptr);
    NodeList* list = locate->GetNodeList();
    auto rowPoint = [&](UInt32 row) {
        Rect r;
        list->GetLocalCellRect(STableCell(row, 1), r);
        Point p{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
        list->LocalToPortPoint(p);
        list->PortToGlobalPoint(p);
        return p;
    };
    LinkRecord record;
    record.mSource = banana;
    EXPECT_TRUE(locate->TrackingLink(rowPoint(1), record));
    EXPECT_FALSE(locate->TrackingLink(rowPoint(2), record));
    Point below = rowPoint(3);
    below.v = SInt16(below.v + 200);
    EXPECT_FALSE(locate->TrackingLink(below, record));
}

// A document read from the other program's files takes no links in this window.
struct FablegroveLarch : Larch {
    FablegroveLarch() : Larch(nullptr) {}
    bool IsFablegrove() const override { return true; }
};

TEST_F(LocateTest, NoLinkIsTakenInADocumentReadFromAFablegroveFile) {
    FablegroveLarch other;
    CNode* one = CNode::Create("one", other.Root(), nullptr, 0, 0, true);
    CNode::Create("two", other.Root(), one, 0, 0, true);
    locate = LocateView::CreateLocateView(&other, nullptr, nullptr);
    ASSERT_NE(locate, nullptr);
    EXPECT_EQ(Listed(), (Listing{"one", "two"}));
    NodeList* list = locate->GetNodeList();
    LinkRecord record;
    record.mSource = one;
    for (UInt32 row = 1; row <= 2; ++row) {
        Rect r;
        list->GetLocalCellRect(STableCell(row, 1), r);
        Point p{SInt16(r.top + 2), SInt16(r.left + 2)};
        list->LocalToPortPoint(p);
        list->PortToGlobalPoint(p);
        EXPECT_FALSE(locate->TrackingLink(p, record)) << row;
    }
    locate->DoClose();
    locate = nullptr;
}

} // namespace
