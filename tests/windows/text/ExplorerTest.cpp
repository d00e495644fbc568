// The explorer over a real document on the headless screen: its modes, going to notes with
// either side holding the keys, the splitter, its title, buttons, commands, keys, the wheel
// and links, and a current note that leaves the document.

#include "windows/text/Explorer.h"
#include "../../text/TextSpaceFixture.h"
#include "document/CMultipleUndoer.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/Views.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "model/LinkRecord.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LView.h"
#include "views/NoteCommands.h"
#include "views/PaneSizer.h"
#include "windows/text/AttributeListTable.h"
#include "windows/text/LarchTextSpace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::TextSpaceTest;

using namespace NoteCommands;

// Gives each test the same small tree: A, B and C under the root in that order, and Inner inside
// B. The tests on order, on going up and on collapsed notes depend on this shape.
struct ExplorerTest : TextSpaceTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* inner = nullptr;

    // The base class goes first, because Note needs its document. The explorer is registered here
    // so that Open can then ask WindowMakers for it by its view kind.
    void SetUp() override {
        TextSpaceTest::SetUp();
        Explorer::Register();
        a = Note("A", "text of a");
        b = Note("B", "text of b");
        c = Note("C", "text of c");
        inner = Note("Inner", "inside b", b);
    }
    void TearDown() override {
        // Deleted notes kept by undo go while their document is still here.
        file.Undoer()->ClearActionList(1, CMultipleUndoer::kAll);
        TextSpaceTest::TearDown();
    }
    // Makes the window through WindowMakers and not by its constructor. A null note opens the
    // explorer without a current note.
    Explorer* Open(Node* note = nullptr) {
        HypertextView* view = WindowMakers::Make(WindowMakers::Set::kApplication,
                                                 Explorer::kViewKind, &document, note, nullptr);
        auto* explorer = dynamic_cast<Explorer*>(view);
        EXPECT_NE(explorer, nullptr);
        // Actions reach the document's undo.
        if (explorer)
            explorer->SetSuperCommander(&file);
        return explorer;
    }
    static int Width(const LPane* pane) { return pane->GetFrame().right - pane->GetFrame().left; }
    // The left edge stays where it is and the right one moves, so width is the full width of the
    // window. DoSetBounds lets the window lay out its sides again.
    static void Resize(Explorer* w, int width) {
        Rect bounds = w->GetGlobalBounds();
        bounds.right = SInt16(bounds.left + width);
        w->DoSetBounds(bounds);
    }
    struct Status {
        bool enabled = false;
        bool ticked = false;
    };
    static Status StatusOf(Explorer* w, CommandT command) {
        bool enabled = false, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        w->FindCommandStatus(command, enabled, usesMark, mark, name);
        // A command counts as ticked when it both uses a mark and has one now. The name is asked
        // for because the call needs somewhere to put it, and is dropped.
        return {enabled, usesMark && mark != 0};
    }
    // Joins the names of the direct children from first to last, so one string shows the whole
    // order: "ABC" at the start. Notes further down, such as Inner, do not appear.
    static std::string Order(const Node* parent) {
        std::string names;
        for (const Node* n = parent->Son(); n; n = n->Brother())
            names += n->Name();
        return names;
    }
    static EventRecord Key(char c) {
        EventRecord event{};
        event.what = keyDown;
        // The character goes through UInt8 so that one above 127 is not extended with its sign
        // into the higher bits of the message.
        event.message = UInt8(c);
        return event;
    }
    // Acts as the control would: its pane ID is the message, and the parameter points to the new
    // value. The pointer is to this call's own copy, good until ListenToMessage returns.
    static void Choose(Explorer* w, PaneIDT id, SInt32 value) { w->ListenToMessage(id, &value); }
};

TEST_F(ExplorerTest, OpensAsAnOutlineOfTheWholeDocumentWithNoNote) {
    Explorer* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetType(), Explorer::kViewKind);
    EXPECT_FALSE(w->InMapMode());
    EXPECT_EQ(w->Viewing(), nullptr);
    EXPECT_EQ(w->GetParentNode(), document.Root());
    EXPECT_EQ(w->WindowTitle(), "Explorer View");
    MapPane* map = w->GetMapPane();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsInView(a));
    EXPECT_TRUE(map->IsInView(c));
    EXPECT_EQ(Shown(w), "");
}

TEST_F(ExplorerTest, SelectingANoteOnTheLeftShowsItsTextOnce) {
    Explorer* w = Open();
    w->SelectMapPane();
    w->GetMapPane()->Select(b, true, false);
    EXPECT_EQ(w->Viewing(), b);
    EXPECT_EQ(w->GetSelectedCell(), b);
    EXPECT_EQ(Shown(w), "text of b");
    // Moved tells whether the latest go-to changed the current note: true for the first selection
    // of b, false below when b is asked for again.
    EXPECT_TRUE(w->Moved());
    // Selecting it again reloads nothing: what was typed stays in the pane.
    w->GetDisplay()->Select(TextSpan(0, 0));
    w->GetDisplay()->Insert("typed ");
    w->DoGoTo(b, 0);
    EXPECT_FALSE(w->Moved());
    EXPECT_EQ(Shown(w), "typed text of b");
}

TEST_F(ExplorerTest, TheRootOrAHiddenNoteEmptiesTheTextOnlyWhileTheMapHasTheKeys) {
    // Four combinations, each with a new window: the map or the text with the keys, and the root
    // or a hidden note as the target. The current note is dropped in all four; what differs is
    // whether the old text stays.
    for (const bool mapHasKeys : {true, false}) {
        for (const bool hidden : {false, true}) {
            Explorer* w = Open(a);
            w->SelectMapPane();
            // Text of a is loaded while the map still has the keys. Had the text pane got them
            // first, this go-to would not be sure to bring the text in.
            w->GoTo(a, 0, false);
            ASSERT_EQ(Shown(w), "text of a");
            if (!mapHasKeys)
                w->SelectTextPane();
            Node* target = document.Root();
            if (hidden) {
                target = Note("Gone", "never shown");
                target->Hide(true);
            }
            w->GoTo(target, 0, false);
            EXPECT_EQ(w->Viewing(), nullptr) << mapHasKeys << hidden;
            EXPECT_EQ(Shown(w), mapHasKeys ? "" : "text of a") << mapHasKeys << hidden;
            EXPECT_EQ(w->WindowTitle(), "Explorer View");
            // The window goes before the note, so that no pane of it can still refer to the hidden
            // note when that is deleted below.
            delete w;
            if (hidden) {
                // A hidden note belongs to whoever hid it.
                document.Selection()->ClearSelection();
                // Taken out of the tree first, so that the root is not left with a child that no
                // longer exists.
                target->Unhook();
                delete target;
            }
        }
    }
}

TEST_F(ExplorerTest, WithTheTextTargetAGoToSelectsOnTheLeftAndKeepsTheText) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    w->DoGoTo(a, 0);
    w->SelectTextPane();
    w->GetDisplay()->Select(TextSpan(0, 0));
    w->GetDisplay()->Insert("edited ");
    // From here on the window deals with two notes: c is the current one, while the text pane
    // still holds a with its unsaved edit. The checks below make sure that saving and renaming
    // follow the text pane.
    w->GoTo(c, 0, false);
    EXPECT_EQ(w->Viewing(), c);
    EXPECT_EQ(w->GetSelectedCell(), c);
    EXPECT_EQ(Shown(w), "edited text of a");
    // What the pane holds goes back into the note it came from, never into the current one.
    w->Inscribe();
    EXPECT_EQ(a->GetContent()->GetText(), "edited text of a");
    EXPECT_EQ(c->GetContent()->GetText(), "text of c");
    // Renaming from the title band renames that note too.
    w->DoRename("A renamed");
    EXPECT_EQ(a->Name(), "A renamed");
    EXPECT_EQ(c->Name(), "C");
}

TEST_F(ExplorerTest, WithAnotherWindowActiveTheTextFollowsTheGoTo) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    w->DoGoTo(a, 0);
    LarchTextSpace* other = LarchTextSpace::Create(&document, c, nullptr);
    // The keys are now in another window, so the explorer's text pane is not being typed in, and
    // the rule that keeps its text does not apply. The go-to below loads b as it would with the
    // map active.
    LCommander::SwitchTarget(other->GetFgvWTextView());
    ASSERT_FALSE(w->IsOnDuty());
    w->DoGoTo(b, 0);
    EXPECT_EQ(w->Viewing(), b);
    EXPECT_EQ(Shown(w), "text of b");
}

TEST_F(ExplorerTest, ModesFromTheViewKindPopup) {
    const struct {
        SInt32 item;
        bool map;
        const char* title;
    } cases[] = {{2, true, "Map"}, {3, false, "Chart"}, {1, false, "Outline"}, {7, false, "Outline"}};
    Explorer* w = Open(inner);
    w->SelectMapPane();
    w->DoGoTo(inner, 0);
    auto* popup = w->Get<LBevelButton>(Explorer::kViewKindID);
    ASSERT_NE(popup, nullptr);
    // Inside this loop c is the case and hides the fixture's note of that name. The current note
    // has to survive each change of mode.
    for (const auto& c : cases) {
        Choose(w, Explorer::kViewKindID, c.item);
        EXPECT_EQ(w->InMapMode(), c.map) << c.item;
        EXPECT_EQ(w->Viewing(), inner) << c.item;
        // The map shows the note among its siblings; the outline and chart the document.
        EXPECT_EQ(w->GetParentNode(), c.map ? b : document.Root()) << c.item;
        EXPECT_EQ(popup->GetUTF8Descriptor(), c.title) << c.item;
    }
}

TEST_F(ExplorerTest, ANoteOpenInItsOwnTextWindowShowsDisabledUntilThatWindowCloses) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    LarchTextSpace* own = LarchTextSpace::Create(&document, b, nullptr);
    // Opening the other window may have moved the keys, so the map gets them again before the
    // go-to.
    w->SelectMapPane();
    w->DoGoTo(b, 0);
    EXPECT_FALSE(w->GetFgvWTextView()->IsEnabled());
    w->DoGoTo(c, 0);
    EXPECT_TRUE(w->GetFgvWTextView()->IsEnabled());
    w->DoGoTo(b, 0);
    delete own;
    // Closing the other window involves no go-to here, so the explorer has to look again when it
    // is activated. Without that the text would stay disabled until the next note.
    w->Activate();
    EXPECT_TRUE(w->GetFgvWTextView()->IsEnabled());
}

TEST_F(ExplorerTest, ACurrentNoteDeletedElsewhereIsForgottenAtTheNextCheck) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    w->DoGoTo(c, 0);
    ASSERT_EQ(w->Viewing(), c);
    // Deleted without undo: the note itself goes.
    Node* gone = c;
    // The fixture's pointer is cleared as well, so nothing later in the test can use a note that
    // is gone.
    c = nullptr;
    gone->Unhook();
    delete gone;
    // The change reported is about a, not about the deleted note. The explorer uses the occasion
    // to check that its current note is still in the document, and it has to do so without reading
    // that note.
    w->IsLayoutNeeded(a, Node::kChangeNote);
    EXPECT_EQ(w->Viewing(), nullptr);
    w->DoRedraw(nullptr);
    EXPECT_NE(Shown(w), "text of c");
    // Deleted as a user deletes, the note hidden: the explorer moves off it too.
    w->DoGoTo(b, 0);
    // This leaves open which note comes next; the test just asks that it is no longer b.
    document.AttemptToDelete(b);
    EXPECT_NE(w->Viewing(), b);
}

TEST_F(ExplorerTest, TheSplitterKeepsBothSidesInTheirRange) {
    Explorer* w = Open(a);
    Resize(w, 760);
    const struct {
        long asked, left;
    } cases[] = {{300, 300}, {100, 200}, {700, 610}, {260, 260}};
    for (const auto& c : cases) {
        w->SetPaneSplit(c.asked);
        EXPECT_EQ(w->GetSplitPosition(), c.left) << c.asked;
        EXPECT_EQ(w->RightView()->GetFrame().left, c.left) << c.asked;
        EXPECT_EQ(Width(w->RightView()), 760 - c.left) << c.asked;
        auto* splitter = w->Get<PaneSizer>(Explorer::kSplitterID);
        EXPECT_EQ(splitter->GetMinValue(), 200);
        EXPECT_EQ(splitter->GetMaxValue(), 610);
        EXPECT_EQ(splitter->GetValue(), c.left);
        // The splitter's right edge lies on the border, so it sits inside the left side and the
        // right view begins where it ends.
        EXPECT_EQ(splitter->GetFrame().right, c.left);
    }
    // The splitter's own report moves the border.
    SInt32 to = 420;
    // The value arrives as it would after a drag, through the window as listener, and goes the
    // same way as a direct call: 420 is within the range.
    w->ListenToMessage(Explorer::kSplitterID, &to);
    EXPECT_EQ(w->GetSplitPosition(), 420);
    // Too narrow for both: the left keeps 200 and the range is that value.
    Resize(w, 300);
    EXPECT_EQ(w->GetSplitPosition(), 200);
    // 300 less the 150 for the right would leave 150, which is under the least left side. The
    // upper end is raised to 200, so the range never turns round.
    EXPECT_EQ(Explorer::SplitRange(300), (std::pair<long, long>(200, 200)));
}

TEST_F(ExplorerTest, TheTitleIsTheCurrentNotesNameWhole) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    Node* unnamed = Note("", "no name");
    // Not ASCII, with several bytes to a character, so a title that was cut by bytes or converted
    // on the way would no longer equal the name.
    Node* chinese = Note("\xE5\x8C\x97\xE4\xBA\xAC\xE7\xAC\x94\xE8\xAE\xB0", "");
    w->DoGoTo(unnamed, 0);
    // An empty name would leave the window without a title, so the general one is used, as with no
    // note at all.
    EXPECT_EQ(w->WindowTitle(), "Explorer View");
    w->DoGoTo(chinese, 0);
    EXPECT_EQ(w->WindowTitle(), chinese->Name());
    EXPECT_EQ(w->GetUTF8Descriptor(), chinese->Name());
}

TEST_F(ExplorerTest, KeysSwitchBetweenTheSides) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    w->DoGoTo(a, 0);
    ASSERT_TRUE(w->MapIsActive());
    // A space on the map hands the keys to the text.
    EXPECT_TRUE(w->HandleKeyPress(Key(' ')));
    EXPECT_FALSE(w->MapIsActive());
    EXPECT_TRUE(w->GetFgvWTextView()->LCommander::IsTarget());
    // Without key attributes the text hands them back to the map.
    w->DoSwitchPanes();
    EXPECT_TRUE(w->MapIsActive());
    w->DoSwitchPanes();
    EXPECT_TRUE(w->GetFgvWTextView()->LCommander::IsTarget());
    // With a row of them the table comes between.
    a->Set("KeyAttributes", std::string("Width"));
    w->SelectMapPane();
    // Going to a again while it is current would reload nothing, so the new attribute would not
    // show. The detour through b makes the window load a afresh, now with its table.
    w->DoGoTo(b, 0);
    w->DoGoTo(a, 0);
    w->SelectTextPane();
    // With the table present the round is text, table, map, so it takes two switches to get back
    // to the map.
    w->DoSwitchPanes();
    EXPECT_TRUE(w->GetKeyAttributesTable()->LCommander::IsTarget());
    w->DoSwitchPanes();
    EXPECT_TRUE(w->MapIsActive());
}

TEST_F(ExplorerTest, ScaleAndUpButtons) {
    Choose(Open(inner), Explorer::kScaleButtonID, 7);
    // Choose returns nothing, so the window just opened is taken from the end of the window list.
    Explorer* w = dynamic_cast<Explorer*>(LWindow::GetWindowList().back());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetMapPane()->GetScaleSetting(), 7);
    EXPECT_EQ(w->Get<LBevelButton>(Explorer::kScaleButtonID)->GetUTF8Descriptor(), "Large");
    // In map mode the parent shown is the one around the current note, here b, so there is a level
    // to go up to. The outline starts at the root, where the button would have nowhere to lead.
    Choose(w, Explorer::kViewKindID, Explorer::kMapItem);
    w->SelectMapPane();
    w->DoGoTo(inner, 0);
    ASSERT_EQ(w->GetParentNode(), b);
    auto* up = w->Get<LControl>(Explorer::kUpButtonID);
    EXPECT_TRUE(up->IsEnabled());
    // Up from a note inside another goes to that note.
    w->ListenToMessage(Explorer::kUpButtonID, nullptr);
    EXPECT_EQ(w->Viewing(), b);
    EXPECT_EQ(w->GetParentNode(), document.Root());
    // The window now shows the root's children, the topmost level, so the button goes off.
    EXPECT_FALSE(up->IsEnabled());
    // Up from a top-level note shows the root's children.
    w->ListenToMessage(Explorer::kUpButtonID, nullptr);
    EXPECT_EQ(w->GetParentNode(), document.Root());
    EXPECT_EQ(w->Viewing(), b);
}

TEST_F(ExplorerTest, ANoteDroppedOnTheTrashIsDeleted) {
    Explorer* w = Open(a);
    // A drop without a note carries null and deletes nothing.
    w->ListenToMessage(MapPane::kTrashMessage, nullptr);
    EXPECT_FALSE(c->IsHidden());
    w->ListenToMessage(MapPane::kTrashMessage, c);
    // A deleted note may be kept hidden for undo or be out of the document, and both count.
    EXPECT_TRUE(c->IsHidden() || !document.HasNode(c));
}

TEST_F(ExplorerTest, CommandsActOnTheLeftWhileTheMapHasTheKeys) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    w->DoGoTo(b, 0);
    // Status with the map the target.
    EXPECT_TRUE(StatusOf(w, cmd_Copy).enabled);
    EXPECT_TRUE(StatusOf(w, cmd_Cut).enabled);
    EXPECT_TRUE(StatusOf(w, cmd_Duplicate).enabled);
    EXPECT_TRUE(StatusOf(w, cmd_Explode).enabled);
    // B stands between A and C, so it can move both ways. Further down, A as the first child
    // cannot move earlier.
    EXPECT_TRUE(StatusOf(w, cmd_MoveEarlier).enabled);
    EXPECT_TRUE(StatusOf(w, cmd_MoveLater).enabled);
    EXPECT_FALSE(StatusOf(w, cmd_Hoist).enabled);
    EXPECT_FALSE(StatusOf(w, cmd_Unhoist).enabled);
    EXPECT_FALSE(StatusOf(w, cmd_ExpandView).enabled);
    EXPECT_FALSE(StatusOf(w, cmd_CopyMapImage).enabled);
    // B can be expanded because Inner is inside it. A has no children, so the same command is off
    // for A below.
    EXPECT_TRUE(StatusOf(w, cmd_Expand).enabled);
    a->SetBoolean("NameBold", true);
    w->GetMapPane()->Select(a, true, false);
    EXPECT_TRUE(StatusOf(w, cmd_Bold).ticked);
    EXPECT_FALSE(StatusOf(w, cmd_MoveEarlier).enabled);
    EXPECT_FALSE(StatusOf(w, cmd_Expand).enabled);
    Node* empty = Note("Empty", "");
    w->GetMapPane()->Select(empty, true, false);
    // The new note has no text, so there is nothing to explode.
    EXPECT_FALSE(StatusOf(w, cmd_Explode).enabled);
    // With the text the target the further command still gets the explorer's answer.
    w->SelectTextPane();
    EXPECT_FALSE(StatusOf(w, cmd_CopyMapImage).enabled);

    // Moves are undoable, and undo restores the order.
    w->SelectMapPane();
    w->GetMapPane()->Select(c, true, false);
    ASSERT_EQ(Order(document.Root()), "ABCEmpty");
    // The selection stays on C through the moves: third place to second, to first, and back to
    // second.
    EXPECT_TRUE(w->ObeyCommand(cmd_MoveEarlier, nullptr));
    EXPECT_EQ(Order(document.Root()), "ACBEmpty");
    EXPECT_TRUE(w->ObeyCommand(cmd_MoveEarlier, nullptr));
    EXPECT_EQ(Order(document.Root()), "CABEmpty");
    EXPECT_TRUE(w->ObeyCommand(cmd_MoveLater, nullptr));
    EXPECT_EQ(Order(document.Root()), "ACBEmpty");
    // Undo goes to file, which Open made the explorer's super commander. It takes back just the
    // last move, so C is first again and the two earlier moves stand.
    file.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(Order(document.Root()), "CABEmpty");

    // Select all selects every note the outline shows below the root: not the one inside
    // a collapsed note.
    w->ObeyCommand(cmd_SelectAll, nullptr);
    // The four are A, B, C and Empty; Inner stays out because B is collapsed.
    EXPECT_EQ(w->GetSelectedCells().size(), 4u);
    EXPECT_FALSE(inner->IsSelected());
    // Duplicate copies the selection.
    w->GetMapPane()->Select(a, true, false);
    const int before = document.Root()->ChildCount();
    w->ObeyCommand(cmd_Duplicate, nullptr);
    // One note was selected, so the root gains exactly one child.
    EXPECT_EQ(document.Root()->ChildCount(), before + 1);
    // Clear deletes the selected note, not the text.
    w->GetMapPane()->Select(empty, true, false);
    w->ObeyCommand(cmd_Clear, nullptr);
    EXPECT_TRUE(empty->IsHidden() || !document.HasNode(empty));
}

TEST_F(ExplorerTest, TheWheelScrollsTheSideThatHasTheKeys) {
    // Enough rows to make the outline taller than its pane; with a handful of notes the map would
    // have nowhere to scroll.
    for (int i = 0; i < 80; ++i)
        Note("Row " + std::to_string(i), "");
    Explorer* w = Open(a);
    w->SelectMapPane();
    MapPane* map = w->GetMapPane();
    // Laid out before the start is read, so that the map knows its full height and the wheel is
    // not held back by an old one.
    map->Layout(false);
    const SPoint start = map->GetScrollPosition();
    w->MouseWheel(-4);
    // Three units for each step of the wheel, against its sign: -4 moves the map down by 12.
    EXPECT_EQ(map->GetScrollPosition().y - start.y, 12);
    w->MouseWheelHorizontalShift(2);
    // The shifted horizontal wheel also moves the map vertically, by ten units a step and with its
    // sign: 2 adds 20 to the 12 from before.
    EXPECT_EQ(map->GetScrollPosition().y - start.y, 32);
    // On the text, the shifted wheels do nothing.
    w->SelectTextPane();
    const SPoint map0 = map->GetScrollPosition();
    w->MouseWheelShift(5);
    w->MouseWheelHorizontalShift(5);
    EXPECT_EQ(map->GetScrollPosition().y, map0.y);
    EXPECT_EQ(map->GetScrollPosition().x, map0.x);
}

TEST_F(ExplorerTest, ALinkMayEndOnANoteOnTheLeftOtherThanTheCurrentOne) {
    Explorer* w = Open(a);
    w->SelectMapPane();
    w->DoGoTo(a, 0);
    MapPane* map = w->GetMapPane();
    Point onC{}, onA{};
    ASSERT_TRUE(map->Locate(c, onC));
    ASSERT_TRUE(map->Locate(a, onA));
    LinkRecord fromB(b, -1, 0, Rect{-1, -1, -1, -1});
    // On the left, c is a fair end for a link that starts at b. The current note a is refused
    // there, and the text side takes links to it instead.
    EXPECT_TRUE(w->TrackingLink(onC, fromB));
    EXPECT_FALSE(w->TrackingLink(onA, fromB));
    // Over the text, unless the link starts at the current note.
    Rect text;
    w->GetFgvWTextView()->CalcPortFrameRect(text);
    // Point holds the vertical coordinate first, hence the middle of top and bottom before that of
    // left and right.
    Point inText{SInt16((text.top + text.bottom) / 2), SInt16((text.left + text.right) / 2)};
    // TrackingLink is given global points, so this one is converted from the window's port before
    // it is used.
    w->GetFgvWTextView()->PortToGlobalPoint(inText);
    EXPECT_TRUE(w->TrackingLink(inText, fromB));
    LinkRecord fromA(a, -1, 0, Rect{-1, -1, -1, -1});
    // The text side stands for the current note, so a link from a that ended there would lead from
    // a to itself.
    EXPECT_FALSE(w->TrackingLink(inText, fromA));
}

} // namespace
