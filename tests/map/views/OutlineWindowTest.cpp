/*
 * Tests outline windows and the column header above their rows. OpenOutline keeps its window in
 * the member inherited from the map window fixture, so the same Close and TearDown serve here.
 * Tests drive the window by commands and messages, or call the header's methods on a ColumnLayout,
 * either the pane's own or one built from a text such as "A(10);B(20);". What comes of it is read
 * from column texts, frames, menus and the saved document.
 */
#include "MapWindowFixture.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/WindowMakers.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LarchOutlineDrawingPolicy.h"
#include "map/render/LarchOutlineLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/views/ColumnHeader.h"
#include "map/views/OutlView.h"
#include "map/views/OutlineKeyPolicy.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LView.h"
#include "toolbox/sys/Clock.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr UInt16 kCheck = 0x12;

struct OutlineWindows : MapWindowTest {
    // This hides the base version, so it has to call it; otherwise the application's resources
    // would not be loaded before the outline class is registered.
    static void SetUpTestSuite() {
        MapWindowTest::SetUpTestSuite();
        OutlView::Register();
    }

    OutlView* OpenOutline(Node* note) {
        window = OutlView::CreateOutline(&larch, note, nullptr, true);
        // Tests look up rows straight after opening, so a layout pass is run here before the
        // window is handed out.
        window->GetMapPane()->Layout(false);
        return static_cast<OutlView*>(window);
    }
    // The cast is unchecked and holds only for a window made by OpenOutline. After a plain Open,
    // neither this nor Header may be used.
    OutlView* Outline() const { return static_cast<OutlView*>(window); }
    ColumnHeader* Header() const { return Outline()->GetColumnHeader(); }
    std::vector<std::string> ColumnNames() const {
        std::vector<std::string> names;
        const ColumnLayout* layout = window->GetMapPane()->GetColumnLayout();
        // Column 0 is the title column, so attribute columns count from 1 up to and including
        // Columns().
        for (int i = 1; i <= layout->Columns(); ++i)
            names.push_back(layout->GetAttribute(i));
        return names;
    }
    // Within this fixture the name hides the inherited Status(), which answers the text of the
    // status line.
    struct Status {
        bool enabled = false;
        bool ticked = false;
    };
    Status StatusOf(CommandT command) {
        bool enabled = false, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        window->FindCommandStatus(command, enabled, usesMark, mark, name);
        // A command counts as ticked only if it uses a mark and that mark is the check; any other
        // mark reads as not ticked.
        return {enabled, usesMark && mark == kCheck};
    }
    // The point on the screen of a point of the header.
    Point Global(int x, int y) const {
        // A Point holds its vertical part first, so y comes before x. The header's own coordinates
        // are then taken to the port's and from there to the screen's.
        Point p{SInt16(y), SInt16(x)};
        Header()->LocalToPortPoint(p);
        Header()->PortToGlobalPoint(p);
        return p;
    }
};

// Remembers every width it is given, then keeps it as the layout does.
struct RecordingColumns : ColumnLayout {
    using ColumnLayout::ColumnLayout;
    std::vector<long> widths;
    void SetWidth(int column, long width) override {
        widths.push_back(width);
        ColumnLayout::SetWidth(column, width);
    }
};

} // namespace

TEST_F(OutlineWindows, AnOutlineWindowShowsTheNoteAsApplicationRows) {
    Node* viewed = Make("Plans", root);
    Node* child = Make("child", viewed);
    OutlView* outline = OpenOutline(viewed);
    MapPane* pane = outline->GetMapPane();
    EXPECT_EQ(outline->GetType(), 3);
    EXPECT_EQ(outline->GetParentNode(), viewed);
    EXPECT_NE(dynamic_cast<LarchOutlineDrawingPolicy*>(pane->GetDrawingPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<LarchOutlineLayoutPolicy*>(pane->GetLayoutPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<OutlineKeyPolicy*>(pane->GetKeyPolicy()), nullptr);
    EXPECT_TRUE(outline->AllowSeparators());
    ASSERT_NE(Header(), nullptr);
    EXPECT_TRUE(pane->IsInView(child));
    EXPECT_EQ(outline->WindowTitle(), "Outline: Plans");
    // Made through the base set, for view kind 3.
    ASSERT_TRUE(WindowMakers::Has(WindowMakers::Set::kBase, 3));
}

TEST_F(OutlineWindows, NotesSortedByNameAreNeverEditedInPlace) {
    prefs->mInPlaceEditing = 1;
    Node* viewed = Make("viewed", root);
    Node* sorted = Make("sorted", viewed);
    // The setting sits on this note and changes the answer for it alone: its brother under the
    // same father stays editable. Even that brother is refused once the preference is off.
    sorted->Set("Sort", std::string("Name"));
    Node* plain = Make("plain", viewed);
    OpenOutline(viewed);
    EXPECT_FALSE(window->InPlaceEditing(sorted));
    EXPECT_TRUE(window->InPlaceEditing(plain));
    EXPECT_FALSE(window->InPlaceEditing(nullptr));
    prefs->mInPlaceEditing = 0;
    EXPECT_FALSE(window->InPlaceEditing(plain));
}

TEST_F(OutlineWindows, DeletingGoesToTheNoteShownAbove) {
    Node* viewed = Make("viewed", root);
    Node* a = Make("a", viewed);
    Node* b = Make("b", viewed);
    Make("c", viewed);
    OpenOutline(viewed);
    // This note stands between a and c, so the check below shows that the selection goes up and
    // not down.
    b->Select();
    window->AttemptToDelete();
    window->GetMapPane()->Layout(false);
    // Deletion may hide the note or move it away from its father; either one counts.
    EXPECT_TRUE(b->IsHidden() || b->Father() != viewed);
    EXPECT_EQ(window->GetSelectedCell(), a);
}

TEST_F(OutlineWindows, SizeAndTitleChangesAskForALayout) {
    prefs->mInPlaceEditing = 1;
    Node* viewed = Make("viewed", root);
    Node* child = Make("child", viewed);
    Node* outside = Make("outside", root);
    OpenOutline(viewed);
    MapPane* pane = window->GetMapPane();
    LayoutInfo* info = pane->FindInfoFor(child);
    ASSERT_NE(info, nullptr);
    // The height has to be measured already, or the later check for 0 would pass without anything
    // having been reset.
    ASSERT_GT(info->titleHeight, 0);
    EXPECT_TRUE(window->IsLayoutNeeded(nullptr, 0));
    // The value is 0x40, one of the two bits that ask for a layout in a map window too when the
    // note lies outside the view.
    EXPECT_TRUE(window->IsLayoutNeeded(outside, 64));
    // A change of size forgets the measured height.
    EXPECT_TRUE(window->IsLayoutNeeded(child, 1));
    EXPECT_EQ(info->titleHeight, 0);
    // The row is measured again and looked up afresh before the next bit is tried. Without that
    // the height would still be 0 from the bit before, and the second check would prove nothing.
    pane->Layout(false);
    info = pane->FindInfoFor(child);
    EXPECT_TRUE(window->IsLayoutNeeded(child, 32));
    EXPECT_EQ(info->titleHeight, 0);
    // A title change only while a title is edited.
    pane->Layout(false);
    // The same bit on the same note is refused here and accepted below; the only difference is
    // that a name is being edited by then.
    EXPECT_FALSE(window->IsLayoutNeeded(child, 16));
    pane->EditName(child, 0, "Name");
    ASSERT_TRUE(pane->EditingName());
    EXPECT_TRUE(window->IsLayoutNeeded(child, 16));
    window->CloseEditor();
}

TEST_F(OutlineWindows, TheHeaderTakesItsRoomOnlyWhileColumnsAreShown) {
    Node* viewed = Make("viewed", root);
    Make("child", viewed);
    OpenOutline(viewed);
    LView* scroller = window->GetMapPane()->GetSuperView();
    ASSERT_NE(scroller, nullptr);
    const Rect hidden = scroller->GetFrame();
    EXPECT_FALSE(Header()->IsShown());
    EXPECT_EQ(hidden.top, 0);
    Outline()->ShowColumns(true);
    const Rect shown = scroller->GetFrame();
    EXPECT_TRUE(Header()->IsShown());
    // The scroller gives up its top 18 pixels to the header and keeps its bottom edge, so it
    // becomes shorter instead of sliding down.
    EXPECT_EQ(shown.top, 18);
    EXPECT_EQ(shown.bottom, hidden.bottom);
    // No columns have been chosen yet, so showing them starts with a single column of child
    // counts, 100 wide. While columns are hidden the text is empty.
    EXPECT_EQ(Outline()->ColumnString(), "ChildCount(100);");
    Outline()->ShowColumns(false);
    EXPECT_FALSE(Header()->IsShown());
    EXPECT_EQ(scroller->GetFrame().top, 0);
    EXPECT_EQ(Outline()->ColumnString(), "");
    // The columns control: 3 adds a column after the last, 1 hides them.
    SInt32 add = 3;
    window->ListenToMessage(OutlView::kColumnsMessage, &add);
    EXPECT_TRUE(Outline()->ShowingColumns());
    // The columns were hidden when the message came: the starting column and the added one make
    // two.
    EXPECT_EQ(ColumnNames().size(), 2u);
    SInt32 hide = 1;
    window->ListenToMessage(OutlView::kColumnsMessage, &hide);
    EXPECT_FALSE(Header()->IsShown());
}

TEST_F(OutlineWindows, CommandsAndTheirTicks) {
    Node* viewed = Make("viewed", root);
    Node* a = Make("a", viewed);
    Node* b = Make("b", viewed);
    OpenOutline(viewed);
    // Nothing selected: the look commands are off, check boxes and columns still on offer.
    for (CommandT command : {1522, 1530, 1531, 1540, 1577})
        EXPECT_FALSE(StatusOf(command).enabled) << command;
    EXPECT_TRUE(StatusOf(1575).enabled);
    EXPECT_TRUE(StatusOf(1576).enabled);
    EXPECT_FALSE(StatusOf(1575).ticked);
    // The command goes through the window, and its effect is checked twice, in the window's own
    // state and in the tick the menu would show.
    window->ObeyCommand(1575, nullptr);
    EXPECT_TRUE(Outline()->HasCheckbox());
    EXPECT_TRUE(StatusOf(1575).ticked);
    window->ObeyCommand(1576, nullptr);
    EXPECT_TRUE(StatusOf(1576).ticked);
    EXPECT_TRUE(Header()->IsShown());

    // The width all selected notes share is ticked; mixed widths tick none.
    a->SetLong("Border", 2);
    b->SetLong("Border", 2);
    a->Select();
    // The argument adds this note to the selection, so that both notes count for the shared width.
    b->Select(true);
    EXPECT_TRUE(StatusOf(1531).enabled);
    EXPECT_TRUE(StatusOf(1531).ticked);
    EXPECT_FALSE(StatusOf(1530).ticked);
    // With 2 on one note and 4 on the other no width is shared, so the tick that stood at 1531 a
    // moment ago goes, and 1532 gets none either.
    b->SetLong("Border", 4);
    EXPECT_FALSE(StatusOf(1531).ticked);
    EXPECT_FALSE(StatusOf(1532).ticked);
    std::string name;
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    // Called in full because StatusOf drops the name the window hands back, and here the name is
    // what matters.
    window->FindCommandStatus(1208, enabled, usesMark, mark, name);
    EXPECT_EQ(name, "Create Separator\xC9");
}

TEST_F(OutlineWindows, CheckBoxesAndColumnsAreSavedAndReopened) {
    larch.SetViewPolicy(new FablegroveViews(&larch));
    Node* viewed = Make("viewed", root);
    Make("child", viewed);
    OpenOutline(viewed);
    window->ObeyCommand(1575, nullptr);
    // Setting the column text also shows the columns, which is why the reopened window is expected
    // to be showing them.
    Outline()->Columns("Colour(80);Size(120);");
    std::ostringstream out;
    LarchWriter(&larch).Write(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("checkbox=\"1\""), std::string::npos);
    EXPECT_NE(text.find("columns=\"Colour(80);Size(120);\""), std::string::npos);

    // A second model and document read the text, so whatever the reopened window shows can only
    // have come from what was saved.
    SwitchableLarch reopened;
    // Set before anything is read, because the view policy makes the windows that the text
    // describes.
    reopened.SetViewPolicy(new FablegroveViews(&reopened));
    LarchDoc* reopenedDoc = LarchDoc::Create(nullptr);
    reopened.SetDocument(reopenedDoc);
    {
        LarchReader reader(reopened.Root(), nullptr, true);
        ASSERT_TRUE(reader.Parse(text));
    }
    ASSERT_GT(reopenedDoc->CountViews(), 0);
    auto* again = dynamic_cast<OutlView*>(reopenedDoc->GetView(0));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->HasCheckbox());
    EXPECT_TRUE(again->ShowingColumns());
    EXPECT_EQ(again->ColumnString(), "Colour(80);Size(120);");
    // This document is not the fixture's, so the test clears it up itself in the same order: the
    // window out of its manager and deleted, then the model, then the document.
    reopenedDoc->Views()->Remove(again);
    delete again;
    reopened.SetDocument(nullptr);
    reopenedDoc->Close();
}

TEST_F(OutlineWindows, ColumnsMoveAfterTheColumnTheyAreDroppedOn) {
    Node* viewed = Make("viewed", root);
    OpenOutline(viewed);
    struct Case {
        int from, to;
        std::vector<std::string> order;
    };
    // The second number names the column after which the moved one lands. In {3, 1} column C lands
    // after A and gives A, C, B; in {2, 0} column B lands after the title and so comes first.
    const Case cases[] = {
        {3, 1, {"A", "C", "B"}},
        {1, 3, {"B", "C", "A"}},
        {2, 0, {"B", "A", "C"}},
        {1, 4, {"B", "C", "A"}}, // beyond the last: last
    };
    for (const Case& c : cases) {
        // Built anew for each case, because MoveColumn changes the layout it is given.
        ColumnLayout layout("A(10);B(20);C(30);");
        EXPECT_TRUE(Header()->MoveColumn(layout, c.from, c.to)) << c.from << " " << c.to;
        std::vector<std::string> order;
        for (int i = 1; i <= layout.Columns(); ++i)
            order.push_back(layout.GetAttribute(i));
        EXPECT_EQ(order, c.order) << c.from << " " << c.to;
    }
    // A column keeps its width; a drop on itself moves nothing.
    ColumnLayout layout("A(10);B(20);C(30);");
    Header()->MoveColumn(layout, 3, 1);
    EXPECT_EQ(layout.ColumnString(), "A(10);C(30);B(20);");
    // The answer tells whether anything moved, so dropping a column on itself gives false.
    EXPECT_FALSE(Header()->MoveColumn(layout, 2, 2));
}

TEST_F(OutlineWindows, EdgesFollowTheMouseWithinTheHeader) {
    Node* viewed = Make("viewed", root);
    OpenOutline(viewed);
    Outline()->Columns("Colour(100);");
    const SRect frame(Header()->GetFrame());
    auto& display = toolbox::HeadlessDisplay::Get();
    // The script's times are set against the clock, so it is held still until the drag is over. It
    // is shared by the whole program and has to be thawed afterwards.
    toolbox::Clock::Freeze(5000, 0);
    // Each step of the script lies two ticks after the one before, and the last has the button up,
    // which ends the drag.
    const UInt32 now = toolbox::Clock::Ticks();
    RecordingColumns layout("Colour(100);Size(100);");
    // Where column 1 begins. It stays put while the edge is dragged, so widths can be counted from
    // it.
    const int left = layout.GetLeft(1);
    // Dragged far left, then past the header's right end.
    display.ScriptMouse({{now, Global(left + 50, 5), true},
                         {now + 2, Global(-400, 5), true},
                         {now + 4, Global(5000, 5), true},
                         {now + 6, Global(5000, 5), false}});
    // Edge 2 is where column 2 begins, so dragging it changes the width of column 1.
    Header()->TrackEdge(layout, 2, SMouseDownEvent{});
    toolbox::Clock::Thaw();
    // Stops the test here if too few widths came, since back() on an empty vector is undefined.
    ASSERT_GE(layout.widths.size(), 2u);
    // Dragging past the column's own left side gives a width of 0, not a negative one.
    EXPECT_NE(std::find(layout.widths.begin(), layout.widths.end(), 0), layout.widths.end());
    // On the right the edge stops 16 short of the header's end. In a header 400 wide with column 1
    // beginning at 150, the last width is 400 - 16 - 150 = 234.
    EXPECT_EQ(layout.widths.back(), frame.Width() - 16 - left);
}

TEST_F(OutlineWindows, TheMenuOffersEveryAttributeAndActsOnTheColumn) {
    Node* viewed = Make("viewed", root);
    OpenOutline(viewed);
    // A semicolon ends a column in a column text, so a column of this name could not be read back
    // from one.
    larch.Attributes()->CreateBasicAttribute("Odd;Name", "User", true, Attribute::kStringType);
    Outline()->Columns("Badge(100);");
    // This is the pane's own layout, not a copy, so a choice applied to it shows up in
    // ColumnNames().
    ColumnLayout& layout = *window->GetMapPane()->GetColumnLayout();
    // The title column offers only a new column.
    const auto title = Header()->MenuFor(layout, 0);
    ASSERT_EQ(title->GetCount(), 1);
    EXPECT_EQ(title->GetUTF8String(1), "new column");
    // An attribute column: delete, new, then every attribute, its own ticked.
    const auto menu = Header()->MenuFor(layout, 1);
    EXPECT_EQ(menu->GetUTF8String(1), "delete column");
    EXPECT_EQ(menu->GetUTF8String(2), "new column");
    for (const char* name : {"Badge", "Border", "Name", "OutlineTextSize", "User"})
        EXPECT_GT(menu->IndexOf(name), 2) << name;
    EXPECT_EQ(menu->GetMark(menu->IndexOf("Badge")), kCheck);
    EXPECT_TRUE(menu->IsEnabled(menu->IndexOf("Border")));
    // The user's own attributes come first, under their category's title; a name the model
    // keeps to letters, digits and "_", and a choice that a column text could not hold again
    // is never applied.
    EXPECT_EQ(menu->IndexOf("Odd_Name"), menu->IndexOf("User") + 1);
    // The title of a category is an item of the menu but cannot be chosen.
    EXPECT_FALSE(menu->IsEnabled(menu->IndexOf("User")));
    Header()->ApplyChoice(layout, 1, "Odd;Name");
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"Badge"}));

    Header()->ApplyChoice(layout, 1, "Border");
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"Border"}));
    Header()->ApplyChoice(layout, 1, "new column");
    EXPECT_EQ(ColumnNames().size(), 2u);
    // Fitting a column: its values' width + 8, at least 50 + 8.
    const int chosen = window->GetMapPane()->ChooseColumnWidth("Border");
    // As with dragging, the number is that of the edge, so 2 fits column 1. If ChooseColumnWidth
    // answers 50, the column becomes 58 wide.
    Header()->ResizeColumn(*window->GetMapPane()->GetColumnLayout(), 2);
    EXPECT_EQ(window->GetMapPane()->GetColumnLayout()->GetWidth(1), chosen + 8);
    // Deleting down to the last column, then the last hides the columns instead.
    Header()->ApplyChoice(*window->GetMapPane()->GetColumnLayout(), 2, "delete column");
    EXPECT_EQ(ColumnNames().size(), 1u);
    Header()->ApplyChoice(*window->GetMapPane()->GetColumnLayout(), 1, "delete column");
    EXPECT_FALSE(Outline()->ShowingColumns());
    EXPECT_FALSE(Header()->IsShown());
}
