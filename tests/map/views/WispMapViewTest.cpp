// The lite window: its makers and modes, the policies each mode installs, the arrangement of
// its panes, note mode's road from a go-to to a loaded note and back, and its commands.

#include "WispWindowFixture.h"
#include "document/DocumentTrust.h"
#include "foundation/SFile.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "map/render/ChartLayoutPolicy.h"
#include "map/render/LarchChartDrawingPolicy.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/LarchOutlineDrawingPolicy.h"
#include "map/render/LarchOutlineLayoutPolicy.h"
#include "map/views/ChartKeyPolicy.h"
#include "map/views/ColumnHeader.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "map/views/OutlineKeyPolicy.h"
#include "map/views/ViewPolicy.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "model/Value.h"
#include "platform/UReanimator.h"
#include "support/TempFolder.h"
#include "text/FontPanelData.h"
#include "text/TextDisplay.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LTabsControl.h"
#include "views/DragFlavors.h"
#include "views/HMapCommandPolicy.h"
#include "views/HMapPolicy.h"
#include "views/MapCommandPolicy.h"
#include "views/MapMapPolicy.h"
#include "views/TextCommandPolicy.h"
#include "windows/secondary/FileButton.h"
#include "windows/text/AttributeListTable.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

using wisptest::RecordingHelper;
using wisptest::RecordingKeyTable;
using wisptest::WispTest;

namespace {

// Gives the tests a small tree: inbox under the root, with a and then b inside it. The pointers
// are set anew for each test, after the base fixture's own SetUp.
struct Wisp : WispTest {
    Node* inbox = nullptr;
    Node *a = nullptr, *b = nullptr;
    void SetUp() override {
        WispTest::SetUp();
        inbox = Make("inbox", root);
        a = Make("a", inbox, 0, 0);
        b = Make("b", inbox, 5, 0);
    }
    // The installed policies and panes, by class, as one line.
    std::string Installed() const {
        MapPane* map = wisp->GetMapPane();
        // The first class that matches names the policy, so the order of these casts decides the
        // word for an object that fits more than one.
        const auto name = [](const auto* p) -> std::string {
            if (!p)
                return "none";
            if (dynamic_cast<const TextViewPolicy*>(p))
                return "text";
            if (dynamic_cast<const HMapViewPolicy*>(p))
                return "hmap";
            if (dynamic_cast<const MapViewPolicy*>(p))
                return "map";
            return "?";
        };
        std::string line = name(wisp->GetViewPolicy());
        // Words are appended in the order of the calls below, so an expected string must list its
        // parts in that same order: view, drawing, layout, map policy, keys, commands.
        const auto add = [&](bool is, const char* what) {
            if (is)
                line += std::string(" ") + what;
        };
        add(dynamic_cast<LarchChartDrawingPolicy*>(map->GetDrawingPolicy()), "chart-drawing");
        add(dynamic_cast<LarchMapDrawingPolicy*>(map->GetDrawingPolicy()), "map-drawing");
        add(dynamic_cast<LarchOutlineDrawingPolicy*>(map->GetDrawingPolicy()), "outline-drawing");
        add(dynamic_cast<ChartLayoutPolicy*>(map->GetLayoutPolicy()), "chart-layout");
        add(dynamic_cast<LarchMapLayoutPolicy*>(map->GetLayoutPolicy()), "map-layout");
        add(dynamic_cast<LarchOutlineLayoutPolicy*>(map->GetLayoutPolicy()), "outline-layout");
        add(dynamic_cast<HMapPolicy*>(wisp->GetMapPolicy()), "hmap-policy");
        add(dynamic_cast<MapMapPolicy*>(wisp->GetMapPolicy()), "map-policy");
        add(dynamic_cast<OutlineKeyPolicy*>(map->GetKeyPolicy()), "outline-keys");
        add(dynamic_cast<ChartKeyPolicy*>(map->GetKeyPolicy()), "chart-keys");
        add(dynamic_cast<LarchMapKeyPolicy*>(map->GetKeyPolicy()), "map-keys");
        add(dynamic_cast<TextCommandPolicy*>(wisp->GetCommands()), "text-commands");
        add(dynamic_cast<HMapCommandPolicy*>(wisp->GetCommands()), "hmap-commands");
        // Leaves out HMapCommandPolicy, which has its own word above, so that an object matching
        // both classes is not reported twice.
        add(dynamic_cast<MapCommandPolicy*>(wisp->GetCommands()) &&
                !dynamic_cast<HMapCommandPolicy*>(wisp->GetCommands()),
            "map-commands");
        return line;
    }
    // Folds a command's status into a pair: whether it is enabled, and its mark. A command that
    // uses no mark gives 0. The mark starts at 77, so a command that claims a mark without setting
    // one shows up as 77 instead of passing for 0.
    std::pair<bool, UInt16> StateOf(CommandT command) {
        bool enabled = false, usesMark = false;
        UInt16 mark = 77;
        std::string name;
        wisp->FindCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled, usesMark ? mark : UInt16(0)};
    }
};

} // namespace

// Walks through the modes in an order that enters note mode from chart, map and outline in turn.
// The map pane's drawing, layout and key policies in each note step must match the step before it,
// while the view and command policies change to the text ones.
TEST_F(Wisp, EachModeInstallsItsPoliciesPanesTabAndKind) {
    root->SetName("notes");
    OpenFull(inbox);
    a->Select(false);
    const struct {
        int mode;
        int kind;
        const char* installed;
        bool mapShown;
    } steps[] = {
        {WispMapView::kMapMode, 212, "map map-drawing map-layout map-policy map-keys map-commands",
         true},
        {WispMapView::kChartMode, 213,
         "hmap chart-drawing chart-layout hmap-policy chart-keys hmap-commands", true},
        // Note mode keeps the map pane's policies of the mode before.
        {WispMapView::kNoteMode, 215,
         "text chart-drawing chart-layout hmap-policy chart-keys text-commands", false},
        {WispMapView::kMapMode, 212, "map map-drawing map-layout map-policy map-keys map-commands",
         true},
        {WispMapView::kNoteMode, 215,
         "text map-drawing map-layout map-policy map-keys text-commands", false},
        {WispMapView::kChartMode, 213,
         "hmap chart-drawing chart-layout hmap-policy chart-keys hmap-commands", true},
        {WispMapView::kOutlineMode, 214,
         "hmap outline-drawing outline-layout hmap-policy outline-keys hmap-commands", true},
        {WispMapView::kNoteMode, 215,
         "text outline-drawing outline-layout hmap-policy outline-keys text-commands", false},
        {WispMapView::kOutlineMode, 214,
         "hmap outline-drawing outline-layout hmap-policy outline-keys hmap-commands", true},
        {WispMapView::kMapMode, 212, "map map-drawing map-layout map-policy map-keys map-commands",
         true},
        // The same mode again builds it again.
        {WispMapView::kChartMode, 213,
         "hmap chart-drawing chart-layout hmap-policy chart-keys hmap-commands", true},
    };
    // The steps share one window, so each starts from the state the last one left, and reordering
    // the table changes what the note mode rows must expect.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mode);
        wisp->SwitchTo(step.mode);
        EXPECT_EQ(wisp->GetMode(), step.mode);
        EXPECT_EQ(wisp->GetType(), step.kind);
        EXPECT_EQ(Installed(), step.installed);
        EXPECT_EQ(wisp->GetTabs()->GetValue(), step.mode);
        // The map half and the note pane take turns: exactly one of the two shows in each step.
        EXPECT_EQ(Shows(WispMapView::kMapHalfID), step.mapShown);
        EXPECT_EQ(Shows(WispMapView::kNoterPaneID), !step.mapShown);
        // Without columns there is no column header, in the outline too.
        EXPECT_FALSE(Shows(WispMapView::kColumnHeaderID));
        EXPECT_EQ(wisp->WindowTitle(), "notes");
    }
    // Out of range: the mode is taken and nothing else changes.
    wisp->SwitchTo(9);
    // 213 is the chart's kind, left by the last row of the table.
    EXPECT_EQ(wisp->GetType(), 213);
}

// Follows the title through a window with no document, an unnamed root and a named root.
TEST_F(Wisp, TheTitleNamesTheDocumentWhicheverNoteTheWindowViews) {
    // Before a document is given there is no parent note.
    std::unique_ptr<LWindow> bare = LWindow::CreateWindow(WispMapView::kWindowID, nullptr);
    auto* unbound = dynamic_cast<WispMapView*>(bare.get());
    ASSERT_NE(unbound, nullptr);
    EXPECT_EQ(unbound->WindowTitle(), "Wisp");
    // The loose window goes before the fixture opens its own.
    bare.reset();

    OpenWisp(root);
    root->SetName("");
    EXPECT_EQ(wisp->WindowTitle(), "untitled");
    root->SetName("Home");
    EXPECT_EQ(wisp->WindowTitle(), "Home");
    // Gives inbox a display name that differs from its plain name. The title still reads "Home"
    // once inbox is the parent, so neither of inbox's names gets into it.
    inbox->Set("DisplayExpression", std::string("\"shown \"+$Name"));
    wisp->SetParent(inbox);
    EXPECT_EQ(wisp->WindowTitle(), "Home");
}

// Guards against a loop between the tabs and the mode: a click on a tab switches the mode, and a
// switch sets the tab's value.
TEST_F(Wisp, ATabClickSwitchesOnceAndASwitchSetsTheTabWithoutASecond) {
    OpenFull(inbox);
    auto* counting = Counting();
    ASSERT_NE(counting, nullptr);
    // Counting starts here, so whatever opening the window added does not matter.
    counting->switches = 0;
    wisp->GetTabs()->SimulateHotSpotClick(WispMapView::kChartMode);
    EXPECT_EQ(wisp->GetMode(), WispMapView::kChartMode);
    EXPECT_EQ(counting->switches, 1);
    wisp->SwitchTo(WispMapView::kOutlineMode);
    EXPECT_EQ(wisp->GetTabs()->GetValue(), WispMapView::kOutlineMode);
    // One switch from the click and one from SwitchTo make 2. If setting the tab's value asked for
    // another switch, this would be 3.
    EXPECT_EQ(counting->switches, 2);
    // Message 3000 asks for note mode.
    wisp->ListenToMessage(WispMapView::msg_NoteMode, nullptr);
    EXPECT_EQ(wisp->GetMode(), WispMapView::kNoteMode);
}

// Opens the window by kind, as the application does, and checks the mode and parent it starts with
// for no note, the root and two ordinary notes.
TEST_F(Wisp, TheMakersOpenTheWindowInTheirModes) {
    // Takes the fixture's window out of the document's list of views before the loop closes it and
    // makes others.
    doc->Views()->Remove(window);
    const struct {
        int kind;
        Node* note;
        int mode;
        Node* parent;
    } cases[] = {
        {212, nullptr, WispMapView::kMapMode, nullptr}, // the root
        {213, root, WispMapView::kChartMode, nullptr},
        {214, a, WispMapView::kOutlineMode, nullptr}, // on a's container
        {215, b, WispMapView::kNoteMode, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Close();
        HypertextView* made =
            WindowMakers::Make(WindowMakers::Set::kApplication, c.kind, &larch, c.note, doc);
        // Both of the fixture's pointers are moved to the new window, and the cast gives null if
        // the maker returned some other kind of view.
        wisp = dynamic_cast<WispMapView*>(made);
        window = wisp;
        ASSERT_NE(wisp, nullptr);
        EXPECT_EQ(wisp->GetMode(), c.mode);
        EXPECT_TRUE(wisp->IsShown());
        // No note and the root both give the root as parent. The notes a and b give inbox, their
        // container, and not themselves.
        EXPECT_EQ(wisp->GetParentNode(), c.note && !c.note->IsRoot() ? inbox : root);
    }
    // A note given to the chart maker is selected in its container.
    Close();
    wisp = WispMapView::CreateChart(&larch, b, doc);
    window = wisp;
    EXPECT_EQ(wisp->GetSelectedCell(), b);
}

// Uses a window without a note pane, where the mode can still be set to note mode but there is
// nothing to load a note into.
TEST_F(Wisp, TheMapStartsBelowTheTabsAndAWindowWithoutANotePaneShowsNoNote) {
    OpenWisp(inbox, kBareWindow);
    LView* scroller = wisp->GetMapPane()->GetSuperView();
    const Rect frame = wisp->GetFrame();
    EXPECT_EQ(scroller->GetFrame().top, WispMapView::kHeaderRoom);
    // Checks that the room for the tabs comes off the height too. If the pane only moved down, its
    // bottom would hang below the window by kHeaderRoom.
    EXPECT_EQ(scroller->GetFrame().bottom - scroller->GetFrame().top,
              frame.bottom - frame.top - WispMapView::kHeaderRoom);

    EXPECT_EQ(wisp->GetNoterPane(), nullptr);
    EXPECT_EQ(wisp->GetTextHelper(), nullptr);
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    EXPECT_EQ(wisp->GetMode(), WispMapView::kNoteMode);
    EXPECT_EQ(wisp->GetTextPane(), nullptr);
    EXPECT_EQ(wisp->Current(), nullptr);
    // A note that was selected but not shown must not count as read.
    EXPECT_EQ(a->GetDouble("ReadCount"), 0);
    wisp->SwitchTo(WispMapView::kMapMode);
    EXPECT_TRUE(Shows(WispMapView::kMapHalfID));
}

// Command 1576 turns the columns on and, given again, off. The map's top moves between 30 and 50
// with the header while its bottom stays at the window's height, so the pane gives up 20 pixels
// and gets them back.
TEST_F(Wisp, TheOutlineStartsAtTheColumnHeadersBottomWhileColumnsShow) {
    OpenFull(inbox);
    wisp->SwitchTo(WispMapView::kOutlineMode);
    LView* scroller = wisp->GetMapPane()->GetSuperView();
    const SInt16 height = SInt16(wisp->GetFrame().bottom - wisp->GetFrame().top);
    wisp->ObeyCommand(1576, nullptr);
    EXPECT_TRUE(Shows(WispMapView::kColumnHeaderID));
    EXPECT_EQ(scroller->GetFrame().top, 50);
    EXPECT_EQ(scroller->GetFrame().bottom, height);
    // The window and the map pane must agree on the columns, or the header would stand over the
    // wrong ones.
    EXPECT_EQ(wisp->ColumnString(), wisp->GetMapPane()->ColumnString());
    // The setting outlives a switch; the header heads the outline only.
    wisp->SwitchTo(WispMapView::kChartMode);
    // ShowingColumns reports the setting, not what is visible, which is why it stays true in chart
    // mode while the header is hidden.
    EXPECT_TRUE(wisp->ShowingColumns());
    EXPECT_FALSE(Shows(WispMapView::kColumnHeaderID));
    wisp->SwitchTo(WispMapView::kOutlineMode);
    EXPECT_TRUE(Shows(WispMapView::kColumnHeaderID));
    wisp->ObeyCommand(1576, nullptr);
    EXPECT_FALSE(Shows(WispMapView::kColumnHeaderID));
    EXPECT_EQ(scroller->GetFrame().top, 30);
    EXPECT_EQ(scroller->GetFrame().bottom, height);
    EXPECT_EQ(wisp->ColumnString(), "");
}

// Follows the space between the top of the note pane and its text as the number of key attributes
// changes from none to two.
TEST_F(Wisp, KeyAttributesAndTextStartAt176) {
    OpenFull(inbox);
    RecordingKeyTable* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->viewer, wisp);
    EXPECT_EQ(table->traits, 135);
    LView* scroller = wisp->TextScrollPane();
    ASSERT_NE(scroller, nullptr);

    // No key attributes: the table hides and the text starts at 176.
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    EXPECT_FALSE(table->IsShown());
    EXPECT_EQ(scroller->GetFrame().top, 176);
    // A layout is recorded as the note's name, a colon and its attributes joined by semicolons, so
    // nothing after the colon means no rows.
    EXPECT_EQ(table->layouts.back(), "a:");

    // Two: the table takes two rows from 176 and the text follows.
    larch.Attributes()->CreateBasicAttribute("Cost", "User", true, Attribute::kNumberType);
    // Three names are given but NoSuchAttribute is not defined, so it takes no row. The two that
    // remain take 18 pixels each, which gives the height of 36 and puts the text at 212.
    b->Set("KeyAttributes", std::string("Cost;Width;NoSuchAttribute"));
    wisp->GoTo(b, 0, false);
    EXPECT_EQ(table->layouts.back(), "b:Cost;Width");
    EXPECT_TRUE(table->IsShown());
    EXPECT_EQ(table->GetFrame().top, 176);
    EXPECT_EQ(table->GetFrame().bottom - table->GetFrame().top, 36);
    EXPECT_EQ(scroller->GetFrame().top, 176 + 36);
    EXPECT_GT(table->widths, 0);
}

// Repeats the column check on the window opened by default, with a real ColumnHeader that must
// know both the map it heads and the view it belongs to.
TEST_F(Wisp, TheShippedWindowsColumnHeaderServesItsMapAndShowsUnderTheTabs) {
    OpenWisp(inbox);
    auto* header = dynamic_cast<ColumnHeader*>(wisp->GetColumnHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetMap(), wisp->GetMapPane());
    EXPECT_EQ(header->GetView(), wisp);
    LView* scroller = wisp->GetMapPane()->GetSuperView();
    EXPECT_EQ(scroller->GetFrame().top, 30);
    wisp->SwitchTo(WispMapView::kOutlineMode);
    wisp->ObeyCommand(1576, nullptr);
    EXPECT_TRUE(header->IsShown());
    EXPECT_EQ(scroller->GetFrame().top, 50);
}

// Uses the real table in place of the recording one, to check that loading a note fills its cells.
TEST_F(Wisp, TheKeyAttributesTableOfTheNotePaneShowsTheNotesKeyAttributes) {
    OpenWisp(inbox, kTableWindow);
    auto* table = dynamic_cast<AttributeListTable*>(wisp->GetKeyAttributeTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetViewer(), wisp);
    // Attribute and attribute-row drags reaching the note's text are handed to the table.
    EXPECT_EQ(wisp->GetAttributeListTable(), static_cast<Recipient*>(table));

    b->Set("KeyAttributes", std::string("Width"));
    // Nothing is selected at this point, so the note comes from the GoTo below and not from the
    // switch.
    wisp->SwitchTo(WispMapView::kNoteMode);
    wisp->GoTo(b, 0, false);
    EXPECT_EQ(table->GetNode(), b);
    // The first cell holds the attribute's name, and Width is the one key attribute b was given.
    EXPECT_EQ(table->Get(STableCell(1, 1)), "Width");
}

// Follows one note through note mode: reached through an alias, read, edited, written back on
// leaving, and then another note that is hidden.
TEST_F(Wisp, NoteModeShowsOriginalsHidesHiddenNotesAndCountsReads) {
    OpenFull(inbox);
    a->SetText("alpha text");
    Node* alias = AliasNode::CreateFor(a, inbox, b, 10, 0, true);
    ASSERT_NE(alias, nullptr);
    alias->Select(false);
    // Settles the changes made while setting up and clears the modified flag, so that the check
    // after loading reflects the reading alone.
    larch.DoChanges();
    larch.SetModified(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    TextDisplay* display = wisp->GetTextDisplay();
    ASSERT_NE(display, nullptr);
    // The alias is selected, yet the current note is a, its original. The read below is counted
    // there as well.
    EXPECT_EQ(wisp->Current(), a);
    EXPECT_EQ(display->Text(), "alpha text");
    EXPECT_FALSE(wisp->GetFgvWTextView()->ReadOnlyPane());
    EXPECT_EQ(a->GetDouble("ReadCount"), 1);
    // Reading a note counts it, which is no change of the document's.
    larch.DoChanges();
    EXPECT_FALSE(larch.IsModified());

    // The user's edit goes back into the original, not the alias.
    display->Select(TextSpan(0, 5));
    // Replaces the five selected characters "alpha", which turns "alpha text" into "omega text".
    display->Insert("omega");
    // Tells the window that the text was edited, and the document counts as modified from then on.
    // The text itself is checked in the note after the move to b.
    wisp->ListenToMessage(WispMapView::msg_TextEdited, nullptr);
    EXPECT_TRUE(larch.IsModified());
    wisp->GoTo(b, 0, false);
    EXPECT_EQ(a->GetText(), "omega text");
    EXPECT_FALSE(wisp->IsTextEdited());
    EXPECT_EQ(wisp->Current(), b);

    // A hidden note shows none: nothing current, the text hidden and read-only.
    b->Hide(true);
    wisp->DoGoTo(b, 0);
    EXPECT_EQ(wisp->Current(), nullptr);
    EXPECT_TRUE(wisp->GetFgvWTextView()->ReadOnlyPane());
    EXPECT_EQ(display->Text(), "");
    // The recording note pane lists a dash when it is given no note to show.
    EXPECT_EQ(Noter()->shown.back(), "-");
    // Shown again, and back in the tree for the document to dispose of.
    b->Hide(false);
    b->DoMoveToInternal(inbox, inbox->YoungestSon(), 0, 0);
}

// With no selection the window does not fall back on its parent note: inbox is the parent here,
// yet nothing becomes current.
TEST_F(Wisp, EnteringNoteModeWithNothingSelectedShowsAnEmptyReadOnlyText) {
    root->SetName("notes");
    OpenFull(inbox);
    wisp->SwitchTo(WispMapView::kNoteMode);
    EXPECT_EQ(wisp->Current(), nullptr);
    EXPECT_FALSE(wisp->TextScrollPane()->IsShown());
    EXPECT_TRUE(wisp->GetFgvWTextView()->ReadOnlyPane());
    EXPECT_EQ(wisp->WindowTitle(), "notes");
}

// Covers what a write-back puts into a note and which note it may touch. Writing the wrong one
// would replace a note's text with that of another.
TEST_F(Wisp, TheWriteBackSpacesPlaceholdersAndWritesOnlyTheCurrentNote) {
    OpenFull(inbox);
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    TextDisplay* display = wisp->GetTextDisplay();
    display->SelectAll();
    // The length is passed because the string holds a zero character, which would end it after "x"
    // otherwise. The two control characters each become a space on the way into the note, giving
    // "x y z".
    display->Insert(std::string("x\0y\3z", 5));
    const std::string before = b->GetText();
    wisp->DoInscribe(b); // not the current note
    EXPECT_EQ(b->GetText(), before);
    wisp->DoInscribe(a);
    EXPECT_EQ(a->GetText(), "x y z");

    // Leaving for chart writes back and keeps the parent; map shows the edited note's
    // container.
    display->SelectAll();
    display->Insert("again");
    // Leaving note mode is itself a write-back: no DoInscribe or Inscribe is called here, and a
    // holds the new text afterwards.
    wisp->SwitchTo(WispMapView::kChartMode);
    EXPECT_EQ(a->GetText(), "again");
    EXPECT_EQ(wisp->Current(), nullptr);
    // Moves the parent away to the root first, so that finding inbox as the parent below shows
    // that the return to the map set it from a, the note being viewed.
    wisp->SetParent(root);
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    wisp->SwitchTo(WispMapView::kMapMode);
    EXPECT_EQ(wisp->GetParentNode(), inbox);
    // A save in map mode writes nothing into the parent note.
    inbox->SetText("the container's own");
    // Nothing is current in map mode. If the parent were used in its place, the container's text
    // would be overwritten.
    wisp->Inscribe();
    EXPECT_EQ(inbox->GetText(), "the container's own");
}

// Editing is switched off after the note is loaded, so the refusal has to happen when the text is
// written back and not when it is opened.
TEST_F(Wisp, ADocumentThatCannotEditIsNeverWrittenBack) {
    OpenFull(inbox);
    a->SetText("kept");
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    larch.editable = false;
    wisp->GetTextDisplay()->SelectAll();
    wisp->GetTextDisplay()->Insert("lost");
    wisp->SwitchTo(WispMapView::kMapMode);
    EXPECT_EQ(a->GetText(), "kept");
    larch.editable = true;
}

// The rule adds 1 to Runs each time it runs, so a second run during the same switch would leave 2.
// ReadCount is held to 1 in the same way.
TEST_F(Wisp, ViewingANoteRunsItsRuleOnceUnreported) {
    OpenFull(inbox);
    larch.Attributes()->CreateBasicAttribute("Rule", "User", true, Attribute::kActionType);
    larch.Attributes()->CreateBasicAttribute("Runs", "User", true, Attribute::kNumberType);
    a->Set("Rule", std::string("$Runs=$Runs+1"));
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    EXPECT_EQ(a->GetDouble("Runs"), 1);
    EXPECT_EQ(a->GetDouble("ReadCount"), 1);
}

// Checks that refusing the question stops the command inside a rule but not the rest of the rule.
TEST_F(Wisp, AnUntrustedRuleRunsWithoutItsCommandWhenTheQuestionIsRefused) {
    // Gives the test a home folder of its own, which holds both the document's file and the marker
    // the command would create.
    testsupport::StFakeHome home;
    const std::string path = home.Root() / "elsewhere.qf";
    const std::string marker = home.Root() / "ran";
    testsupport::WriteFile(path, "<quillfern/>");
    SFile file(FSSpec::FromPath(path));
    doc->CheckTrust(file);
    OpenFull(inbox);
    Props* props = larch.Attributes();
    props->CreateBasicAttribute("Rule", "User", true, Attribute::kActionType);
    props->CreateBasicAttribute("Before", "User", true, Attribute::kStringType);
    props->CreateBasicAttribute("Ran", "User", true, Attribute::kStringType);
    // The rule has two steps: a plain assignment, then a command that would create the marker file
    // and return "ran". Each leaves its own trace, so the checks can tell which of them took
    // place.
    a->Set("Rule", "$Before=\"set\"; $Ran=runCommand(\"touch '" + marker + "'; echo ran\")");
    // The answer must be queued before the switch, because the question comes up while the note is
    // being loaded.
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    // "set" shows that the rule did run. The empty Ran and the absent marker show that its command
    // did not.
    EXPECT_EQ(a->GetString("Before"), "set");
    EXPECT_EQ(a->GetString("Ran"), "");
    EXPECT_FALSE(testsupport::Exists(marker));
    EXPECT_EQ(a->GetDouble("ReadCount"), 1);
    int asked = 0;
    // Counts by the question's id, so other dialogs shown meanwhile do not matter.
    for (const auto& shown : toolbox::HeadlessDisplay::Get().Shown())
        asked += shown.id == DocumentTrust::kQuestion;
    EXPECT_EQ(asked, 1);
}

// Compares which commands are enabled in each mode, then checks the marks of the two commands that
// switch a setting.
TEST_F(Wisp, CommandStatusFollowsTheMode) {
    OpenFull(inbox);
    RecordingHelper* helper = Counting()->helper;
    ASSERT_NE(helper, nullptr);
    helper->answers = {402};
    const struct {
        int mode;
        bool adornment, outlineNote;
    } modes[] = {
        {WispMapView::kMapMode, true, false},
        {WispMapView::kChartMode, false, false},
        {WispMapView::kOutlineMode, false, true},
        {WispMapView::kNoteMode, false, false},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        wisp->SwitchTo(m.mode);
        // Cleared after the switch, so that questions put to the helper during the switch itself
        // do not count.
        helper->asked.clear();
        // Command 1208 is enabled in the map alone and 1245 in the outline alone, while 1210 and
        // 1207 are enabled in all four modes.
        EXPECT_EQ(StateOf(1208).first, m.adornment);
        EXPECT_EQ(StateOf(1245).first, m.outlineNote);
        EXPECT_TRUE(StateOf(1210).first);
        EXPECT_TRUE(StateOf(1207).first);
        EXPECT_EQ(StateOf(1575), std::make_pair(true, UInt16(0)));
        // The text commands are asked first only while the note pane shows.
        StateOf(402);
        EXPECT_EQ(!helper->asked.empty(), m.mode == WispMapView::kNoteMode);
    }
    wisp->ObeyCommand(1575, nullptr);
    // The same command read (true, 0) in the loop. Obeying it once turns its setting on, and the
    // mark appears.
    EXPECT_EQ(StateOf(1575), std::make_pair(true, UInt16(0x12)));
    EXPECT_TRUE(wisp->HasCheckbox());
    wisp->ObeyCommand(1576, nullptr);
    EXPECT_EQ(StateOf(1576), std::make_pair(true, UInt16(0x12)));
    EXPECT_TRUE(wisp->ShowingColumns());
    // 1553 goes no further.
    EXPECT_TRUE(wisp->ObeyCommand(1553, nullptr));
}

// Pairs each command with the mode it must lead to, then checks where text commands and font
// choices go in and out of note mode.
TEST_F(Wisp, ModeCommandsSwitchAndNoteModeHandsTextCommandsOn) {
    OpenFull(inbox);
    const struct {
        CommandT command;
        int mode;
    } cases[] = {{1009, 2}, {5001, 3}, {1010, 4}, {1008, 1}, {5000, 2},
                 {1013, 3}, {5002, 4}, {5003, 1}, {5004, 1}, {5005, 1}};
    // Up to 5003 each command asks for a mode other than the current one, so it has to switch.
    // After that, 5004 and 5005 must leave the window in mode 1.
    for (const auto& c : cases) {
        EXPECT_TRUE(wisp->ObeyCommand(c.command, nullptr)) << c.command;
        EXPECT_EQ(wisp->GetMode(), c.mode) << c.command;
    }
    RecordingHelper* helper = Counting()->helper;
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    helper->answers = {400};
    EXPECT_TRUE(wisp->ObeyCommand(400, nullptr));
    // The helper is handed the command together with the note being viewed.
    EXPECT_EQ(helper->notes.back(), "a");
    wisp->SwitchTo(WispMapView::kMapMode);
    // Emptied so that the entry from note mode cannot be taken for one made in map mode.
    helper->obeyed.clear();
    wisp->ObeyCommand(400, nullptr);
    EXPECT_TRUE(helper->obeyed.empty());

    // A font panel choice goes to the text in note mode only.
    FontPanelData choice;
    wisp->FontPanelSelection(choice);
    EXPECT_EQ(helper->fontChoices, 0);
    wisp->SwitchTo(WispMapView::kNoteMode);
    wisp->FontPanelSelection(choice);
    EXPECT_EQ(helper->fontChoices, 1);
}

// Follows the order of inbox's children, which starts as a, b and ends with new notes both between
// the two and after them.
TEST_F(Wisp, NewNotesGoAfterTheSelectedNoteOrAtTheEndOfTheParent) {
    OpenFull(inbox);
    // The root selected stands for no selection.
    root->Select(false);
    wisp->ObeyCommand(1210, nullptr);
    Node* last = inbox->YoungestSon();
    // If nothing had been added, the youngest son would still be b.
    ASSERT_NE(last, b);
    EXPECT_EQ(wisp->GetSelectedCell(), last);

    a->Select(false);
    wisp->ObeyCommand(1210, nullptr);
    Node* after = a->Brother();
    // A new note directly after a pushes b one place on. Without it, a's next brother would still
    // be b.
    ASSERT_NE(after, b);
    EXPECT_EQ(after->Father(), inbox);
    EXPECT_EQ(wisp->GetSelectedCell(), after);

    // In note mode the new note's text is loaded.
    wisp->SwitchTo(WispMapView::kNoteMode);
    EXPECT_EQ(wisp->Current(), after);
    wisp->ObeyCommand(1207, nullptr);
    ASSERT_NE(after->Brother(), last);
    // Command 1207 adds its note after the one being viewed and loads it, so the current note
    // moves on from after to its new brother.
    EXPECT_EQ(wisp->Current(), after->Brother());
}

// The note far sits under the root, outside the window's parent inbox, so it counts as in view
// only once the note pane's list holds it.
TEST_F(Wisp, IsInViewCoversTheRelatedList) {
    OpenFull(inbox);
    wisp->SwitchTo(WispMapView::kNoteMode);
    Node* far = Make("far", root);
    EXPECT_FALSE(wisp->IsInView(far));
    Noter()->listed = far;
    EXPECT_TRUE(wisp->IsInView(far));
}

// Follows the File attribute both ways: loading a note sets the button, and a file dropped or
// chosen on the button is stored in the note.
TEST_F(Wisp, TheFileButtonShowsAndTakesTheCurrentNotesFile) {
    // Registered before OpenWisp builds the window, whose file button pane has to come out as a
    // FileButton for the cast below.
    FileButton::RegisterClass();
    testsupport::TempFolder folder;
    for (const char* name : {"notes.txt", "other.txt", "chosen.txt"})
        testsupport::WriteFile(folder / name, "x");
    a->Set("File", Value::ForFile(SFile(FSSpec::FromPath(folder / "notes.txt"))));
    OpenWisp(inbox);
    auto* button = dynamic_cast<FileButton*>(wisp->FindPaneByID(WispMapView::kFileButtonID));
    ASSERT_NE(button, nullptr);
    a->Select(false);
    wisp->SwitchTo(WispMapView::kNoteMode);
    ASSERT_EQ(wisp->Current(), a);
    EXPECT_TRUE(button->HasFile());
    EXPECT_EQ(button->GetUTF8Descriptor(), "File: notes.txt");
    wisp->GoTo(b, 0, false);
    // b has no file, so the button must drop the one it showed for a and go back to its prompt.
    EXPECT_FALSE(button->HasFile());
    EXPECT_EQ(button->GetUTF8Descriptor(), "(drop files or folders)");

    // A drop goes into the current note.
    toolbox::DragReference drag;
    drag.AddFlavor(drag.AddItem().reference, kFileFlavor,
                   HFSFlavor::ForFile(folder / "other.txt").Bytes());
    drag.SetFromThisProcess(true);
    auto& display = toolbox::HeadlessDisplay::Get();
    EXPECT_TRUE(display.DropOn(*button, drag));
    display.DragAway();
    EXPECT_EQ(b->GetFile("File").UnixPath(), folder / "other.txt");
    EXPECT_EQ(button->GetUTF8Descriptor(), "File: other.txt");
    // So does a chosen one.
    display.QueueFileChoice(folder / "chosen.txt");
    // The message carries a pointer to the number of the menu item, so the value needs a variable
    // that lives through the call.
    SInt32 choose = FileButton::kChooseItem;
    wisp->ListenToMessage(3045, &choose);
    EXPECT_EQ(b->GetFile("File").UnixPath(), folder / "chosen.txt");
    EXPECT_EQ(button->GetUTF8Descriptor(), "File: chosen.txt");
    // a was the current note earlier, and its file must be untouched by the drop and the choice
    // made while b was showing.
    EXPECT_EQ(a->GetFile("File").UnixPath(), folder / "notes.txt");
}
