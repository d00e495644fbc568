// The key-attributes table: which rows it shows, its widths, drops that add, move and remove
// key attributes or set values, Tab between values, and what a changed value commits.

#include "windows/text/AttributeListTable.h"

#include "foundation/ArgList.h"
#include "support/ConcreteFixture.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LUndoer.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "windows/text/RecordingValueEditor.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window around the table: it lays the table out as the note text window does and keeps
// count of what the table asked of it.
struct KeyViewer : HypertextView {
    AttributeListTable* table = nullptr;
    int layouts = 0, textPaneTargets = 0, switches = 0, changes = 0;
    KeyViewer() : HypertextView(1, "keys", Rect{40, 40, 340, 440}) {}
    void LayoutTable() override {
        ++layouts;
        table->LayoutTable(table->GetNode(), KeyAttributesFor(table->GetNode()));
    }
    void SelectTextPane() override { ++textPaneTargets; }
    void DoSwitchPanes() override { ++switches; }
    void KeyAttributesChanged() override { ++changes; }
};

// Counts the actions that reach the window's undoer.
struct CountedActions : LAttachment {
    int* count;
    explicit CountedActions(int* c) : LAttachment(msg_PostAction), count(c) {}
    void ExecuteSelf(MessageT, void*) override { ++*count; }
};

using Flavors = std::vector<std::pair<OSType, std::string>>;

struct KeyTableTest : ConcreteTest {
    RecordingValueEditor::Installed editors;
    KeyViewer viewer;
    AttributeListTable* table = nullptr;
    LUndoer* undoer = new LUndoer;
    int posted = 0;
    Node* note = nullptr;

    KeyTableTest() {
        Props* props = larch.Attributes();
        props->CreateBasicAttribute("Motto", "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
        props->CreateBasicAttribute("New", "User", true, Attribute::kStringType);
        viewer.ForHypertext(&larch);
        table = static_cast<AttributeListTable*>(viewer.AddSubPane(
            std::make_unique<AttributeListTable>(30, Rect{0, 0, 100, 400}, &viewer)));
        table->SetViewer(&viewer);
        viewer.table = table;
        viewer.AddAttachment(new CountedActions(&posted));
        viewer.AddAttachment(undoer);
        note = Make("card");
        toolbox::HeadlessDisplay::Get().Reset();
    }

    int Layout(const std::string& keys) {
        note->Set("KeyAttributes", keys);
        return table->LayoutTable(note, viewer.KeyAttributesFor(note));
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        for (UInt32 row = 1; row <= table->CountRows(); ++row)
            names.push_back(table->Get(STableCell(row, 1)));
        return names;
    }
    RecordingValueEditor* Editor(UInt32 row) const {
        return static_cast<RecordingValueEditor*>(table->GetEditPane(STableCell(row, 2)));
    }
    std::string Keys() const { return note->GetString("KeyAttributes"); }
    // The listed names the note has attributes of, as the window would show them.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        const ArgList names = viewer.KeyAttributesFor(note);
        for (int i = 0; i < names.size(); ++i)
            if (note->HasAttribute(names.at(i)))
                shown.push_back(names.at(i));
        return shown;
    }

    // A drag from this program with the mouse at a point of the table.
    toolbox::DragReference DragAt(Point local, const Flavors& flavors) const {
        toolbox::DragReference drag;
        const ItemReference item = drag.AddItem().reference;
        for (const auto& [type, data] : flavors)
            drag.AddFlavor(item, type, data);
        drag.SetFromThisProcess(true);
        drag.SetAttributes(kDragInsideSenderApplication);
        table->LocalToPortPoint(local);
        table->PortToGlobalPoint(local);
        drag.SetMouseLocation(local);
        return drag;
    }
    bool Drop(Point local, const Flavors& flavors) {
        toolbox::DragReference drag = DragAt(local, flavors);
        return toolbox::HeadlessDisplay::Get().DropOn(*table, drag);
    }
    void Tab(UInt16 modifiers = 0) {
        EventRecord key;
        key.what = keyDown;
        key.message = kTabCharCode;
        key.modifiers = modifiers;
        table->HandleKeyPress(key);
    }
};

// Rows are 18 high: upper and lower halves of row r, in column 1 and column 2.
Point Upper(UInt32 row, SInt16 h = 50) { return Point{SInt16((row - 1) * 18 + 3), h}; }
Point Lower(UInt32 row, SInt16 h = 50) { return Point{SInt16((row - 1) * 18 + 14), h}; }
constexpr SInt16 kValueColumn = 250;

TEST_F(KeyTableTest, ShowsTheListedNamesThatTheNoteHasAttributesOfInOrder) {
    note->Set("Width", "3");
    EXPECT_EQ(Layout("Color;Nothing;Width"), 2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Color", "Width"}));
    EXPECT_EQ(table->Get(STableCell(2, 2)), "3");
    EXPECT_EQ(table->GetAttribute(2ul), larch.GetAttribute("Width"));
    EXPECT_EQ(table->Get(STableCell(3, 1)), "");
}

TEST_F(KeyTableTest, NamesTake165PixelsAndValuesTheRestOfAWideEnoughFrame) {
    struct Case {
        SInt16 frameWidth;
        UInt16 valueWidth;
    };
    // The value column keeps the name column's width until the frame leaves it over 32.
    for (const Case c : {Case{400, 235}, Case{198, 33}, Case{197, 165}, Case{120, 165}}) {
        table->ResizeFrameTo(c.frameWidth, 100);
        Layout("Color;Width");
        EXPECT_EQ(table->GetColWidth(1), 165) << c.frameWidth;
        EXPECT_EQ(table->GetColWidth(2), c.valueWidth) << c.frameWidth;
    }
    table->ResizeFrameTo(300, 100); // a wider window widens the values
    EXPECT_EQ(table->GetColWidth(2), 135);
}

TEST_F(KeyTableTest, ALayoutWhileAValueIsEditedRefreshesTheValuesAndTargetsTheTextPane) {
    Layout("Motto;Width");
    RecordingValueEditor* first = Editor(1);
    first->StartEditing();
    note->Set("Motto", "carpe diem");
    EXPECT_EQ(table->LayoutTable(note, ArgList("Width", ';')), 1);
    EXPECT_EQ(Editor(1), first); // not rebuilt
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Motto", "Width"}));
    EXPECT_EQ(first->text, "carpe diem");
    EXPECT_EQ(viewer.textPaneTargets, 1);
}

TEST_F(KeyTableTest, AHiddenNoteDrawsAnEmptyTableAndIgnoresValueChanges) {
    Layout("Motto;Width");
    note->Hide(true);
    viewer.Show();
    table->Draw();
    const toolbox::Canvas* canvas = viewer.GetMacPort()->GetCanvas();
    int dark = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 165; ++x)
            dark += canvas->PixelAt(x, y).r < 128;
    EXPECT_EQ(dark, 0);
    Editor(1)->Type("changed");
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(note->GetString("Motto"), "");
    Show(note); // back in the tree, which deletes it
}

TEST_F(KeyTableTest, NamesAreDrawnRightAlignedInTheNameColumn) {
    Layout("Width");
    viewer.Show();
    table->Draw();
    const toolbox::Canvas* canvas = viewer.GetMacPort()->GetCanvas();
    int left = 0, right = 0;
    for (int y = 1; y < 17; ++y)
        for (int x = 0; x < 165; ++x)
            (x < 80 ? left : right) += canvas->PixelAt(x, y).r < 128;
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 10);
}

struct DropCase {
    const char* stored;
    const char* name;
    bool fromBrowser; // an attribute drag; else a key-attributes row
    Point where;
    const char* expected;
};

TEST_F(KeyTableTest, DroppedNamesAreAddedMovedOrRemovedInTheStoredList) {
    const DropCase cases[] = {
        {"Color;Width;Motto", "Motto", false, Upper(1), "Motto;Color;Width"},
        {"Color;Width;Motto", "Motto", false, Lower(1), "Color;Motto;Width"},
        {"Color;Width;Motto", "Color", false, Lower(2), "Width;Color;Motto"},
        // Already a key attribute: moved, not listed twice.
        {"Color;Width;Motto", "Width", true, Upper(1), "Width;Color;Motto"},
        // Counted in the stored list, where Gone names no attribute and shows no row.
        {"Color;Gone;Width", "New", true, Upper(2), "Color;New;Gone;Width"},
        // The table's frame ends at 100: more than 20 below removes, 20 below moves last.
        {"Color;Width;Motto", "Color", false, Point{121, 50}, "Width;Motto"},
        {"Color;Width;Motto", "Color", false, Point{120, 50}, "Width;Motto;Color"},
    };
    for (const DropCase& c : cases) {
        Layout(c.stored);
        const Attribute* dragged = larch.GetAttribute(c.name);
        toolbox::StLiveDrag live(kAttributeFlavor, const_cast<Attribute*>(dragged));
        Flavors flavors{{kAttributeTextFlavor, c.name}};
        if (c.fromBrowser)
            flavors.insert(flavors.begin(), {kAttributeFlavor, live.Bytes()});
        EXPECT_TRUE(Drop(c.where, flavors)) << c.stored << " " << c.name;
        EXPECT_EQ(Keys(), c.expected) << c.stored << " " << c.name;
        // The rows are the shown list in its new order.
        EXPECT_EQ(Rows(), Shown()) << c.expected;
    }
    EXPECT_EQ(posted, 0); // the list is written directly
}

TEST_F(KeyTableTest, AURLBecomesTheValueOfAURLRowOnly) {
    Layout("Motto;URL");
    const Flavors url{{kURLFlavor, "https://example.org/"}};
    EXPECT_FALSE(Drop(Upper(1, kValueColumn), url));
    EXPECT_EQ(note->GetString("Motto"), "");
    EXPECT_TRUE(Drop(Upper(2, kValueColumn), url));
    EXPECT_EQ(note->GetString("URL"), "https://example.org/");
    EXPECT_EQ(Editor(2)->text, "https://example.org/");
    EXPECT_EQ(posted, 0);
}

TEST_F(KeyTableTest, TextDroppedOnAValueSetsItDirectlyAndOnANameIsNotTaken) {
    Layout("Motto");
    Drop(Upper(1), {{kTextFlavor, "festina lente"}});
    EXPECT_EQ(note->GetString("Motto"), "");
    EXPECT_TRUE(Drop(Upper(1, kValueColumn), {{kTextFlavor, "festina lente"}}));
    EXPECT_EQ(note->GetString("Motto"), "festina lente");
    EXPECT_EQ(posted, 0);
}

TEST_F(KeyTableTest, TabMovesToTheNextTextRowWrappingAndSkippingCheckBoxes) {
    Layout("Motto;Done;URL");
    Tab(); // nothing is edited: nothing starts
    EXPECT_FALSE(table->HasActivePane());

    Editor(3)->StartEditing();
    Tab();
    EXPECT_TRUE(Editor(1)->IsActive());
    EXPECT_FALSE(Editor(3)->IsActive());
    Tab();
    EXPECT_TRUE(Editor(3)->IsActive()); // past the check box
    EXPECT_EQ(Editor(2)->starts, 0);

    Tab(optionKey);
    EXPECT_EQ(viewer.switches, 1);
    EXPECT_TRUE(Editor(3)->IsActive());
}

TEST_F(KeyTableTest, TabInTheOnlyTextRowEndsItsEditAndStartsNone) {
    Layout("Done;Motto");
    Editor(2)->StartEditing();
    Tab();
    EXPECT_FALSE(table->HasActivePane());
    EXPECT_EQ(Editor(2)->starts, 1);
}

TEST_F(KeyTableTest, AChangedValuePostsOneUndoableChangeAndAnUnchangedOneNothing) {
    note->Set("Motto", "old");
    Layout("Motto");
    Editor(1)->Type("old");
    EXPECT_EQ(posted, 0);

    Editor(1)->Type("new");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(note->GetString("Motto"), "new");
    EXPECT_EQ(Editor(1)->text, "new");
    undoer->ToggleAction();
    EXPECT_EQ(note->GetString("Motto"), "old");
}

TEST_F(KeyTableTest, AColourPickedInTheEditorChangesTheNoteWithoutAnAction) {
    Layout("Color");
    // The editor stores a picked colour itself and then reports the value it shows.
    note->Set("Color", "#FF0000");
    Editor(1)->Set(note, larch.GetAttribute("Color"));
    Editor(1)->Type(Editor(1)->text);
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(note->GetString("Color"), "#FF0000");
}

TEST_F(KeyTableTest, ChineseValuesAreShownEditedAndCommittedWhole) {
    const std::string value = "\xE4\xBD\xA0\xE5\xA5\xBD";                         // 你好
    const std::string typed = "\xE4\xB8\x96\xE7\x95\x8C\xE5\x92\x8C\xE5\xB9\xB3"; // 世界和平
    note->Set("Motto", value);
    note->SetName(value);
    Layout("Name;Motto");
    EXPECT_EQ(table->Get(STableCell(1, 2)), value);
    EXPECT_EQ(table->Get(STableCell(2, 2)), value);
    Editor(2)->Type(typed);
    EXPECT_EQ(note->GetString("Motto"), typed);
    EXPECT_EQ(table->Get(STableCell(2, 2)), typed);
}

TEST(KeyTableWithoutEditors, RowsWithoutEditorsShowNoValueAndCloseQuietly) {
    // No editor maker: every row keeps an empty place, which closing the table skips.
    Larch larch{nullptr};
    CNode* note = CNode::Create("n", larch.Root(), nullptr, 0, 0, true);
    note->Set("Width", "4");
    auto table = std::make_unique<AttributeListTable>(1, Rect{0, 0, 60, 300}, nullptr);
    EXPECT_EQ(table->LayoutTable(note, ArgList("Width", ';')), 1);
    EXPECT_EQ(table->GetEditPane(STableCell(1, 2)), nullptr);
    EXPECT_EQ(table->Get(STableCell(1, 2)), "");
    table->InsertRows(2, 1);
    EXPECT_NO_THROW(table->DeleteEditPanes());
    EXPECT_NO_THROW(table.reset());
}

} // namespace
