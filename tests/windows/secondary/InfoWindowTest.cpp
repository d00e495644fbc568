// The note info window: the category it opens on, the table's columns, the statistics, the
// buttons for each kind of selection, a value set back to its default and a user attribute
// deleted (each one undoable step), Copy, the window size the document keeps, and the
// changes it follows.

#include "windows/secondary/SecondaryFixture.h"

#include "app/Prefs.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "platform/SMenu.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LPopupButton.h"
#include "windows/secondary/CInfoView.h"
#include "windows/secondary/InfoView.h"
#include "windows/text/AttributeTable.h"

#include <optional>

namespace {

// The note "card" has its own Colour, red, over the blue of its prototype, so a test can tell an
// own value from an inherited one. Tests pick a category, select a cell and click a button, then
// check the note, the attribute registry, the preferences or the window's own text. One window is
// open at a time, and what carries over to the next is kept in the document's preferences.
struct InfoWindowTest : SecondaryTest {
    CInfoView* window = nullptr;
    CNode* proto = nullptr;
    CNode* note = nullptr;

    void SetUp() override {
        SecondaryTest::SetUp();
        CInfoView::RegisterClass();
        proto = Note("proto");
        proto->Set("Colour", std::string("blue"));
        note = Note("card", "three words here");
        note->SetPrototype(proto, false);
        note->Set("Colour", std::string("red"));
    }
    // Clearing the pointer makes a second call do nothing, which Open relies on because it calls
    // this each time.
    void CloseWindows() override {
        if (window)
            window->DoClose();
        window = nullptr;
    }
    CInfoView* Open(Node* n) {
        CloseWindows();
        window = CInfoView::Create(&larch, n, &doc);
        return window;
    }
    Prefs* DocPrefs() const { return larch.GetPreferences(); }
    // The popup's value is only an item index, so the menu is asked for the title at that index.
    // ShowCategory goes the other way, from title to index.
    std::string Category() const {
        LPopupButton* popup = window->GetCategoryPopup();
        return SMenu::Create(static_cast<LMenuController*>(popup))
            ->GetUTF8String(popup->GetValue());
    }
    void ShowCategory(const std::string& category) {
        LPopupButton* popup = window->GetCategoryPopup();
        popup->SetValue(SMenu::Create(static_cast<LMenuController*>(popup))->IndexOf(category));
    }
    // Selects the cell of the attribute's row in the column and tells the window of the click.
    void SelectCell(const std::string& name, UInt32 col) {
        AttributeTable* table = window->GetTable();
        for (UInt32 row = 1; row <= table->CountRows(); ++row) {
            // Rows are counted as displayed, while attributes are looked up by their index in the
            // fully expanded table, hence the conversion. A row may have no attribute, and the
            // null check passes over it.
            const Attribute* a = table->GetAttribute(table->GetWideOpenIndex(row));
            if (a && a->GetName() == name) {
                table->SelectCell(STableCell(row, col));
                // Selecting from code is followed by the click message, so that the window brings
                // its buttons up to date with the new cell.
                window->ListenToMessage(CInfoView::kTableClick, table);
                return;
            }
        }
        // FAIL returns from this helper only. The calling test runs on with whatever was selected
        // before.
        FAIL() << name << " is not listed";
    }
    // Gives null when the pane is missing or is not a control, and the callers use the result
    // unchecked, so the id must be that of a control.
    LControl* Button(PaneIDT id) const { return dynamic_cast<LControl*>(window->FindPaneByID(id)); }
    std::string Text(PaneIDT id) const { return window->FindPaneByID(id)->GetUTF8Descriptor(); }
    void Undo() { doc.DispatchCommand(cmd_Undo, nullptr); }
};

TEST_F(InfoWindowTest, OpensOnUserWithAUserAttributeElseOnGeneral) {
    Open(note);
    EXPECT_EQ(window->WindowTitle(), "Info: card");
    EXPECT_EQ(Category(), "User");
    EXPECT_EQ(DocPrefs()->mCurrentAttributeClass, "User");

    Props* props = larch.Attributes();
    // Deleted as the document deletes them: hidden and out of the registry.
    for (const char* name : {"Colour", "Size"}) {
        Attribute* a = props->GetAttribute(name);
        a->Hide(true);
        props->RemoveAttribute(a);
    }
    // The first window stored "User" here. Unless it is cleared, the next one would have a
    // remembered category to go by instead of choosing afresh.
    DocPrefs()->mCurrentAttributeClass.clear();
    Open(note);
    EXPECT_EQ(Category(), "General");
    // A remembered category is shown again.
    ShowCategory("Map");
    // Open closes the old window first, so "Map" can only come back through the preferences.
    Open(note);
    EXPECT_EQ(Category(), "Map");
}

TEST_F(InfoWindowTest, TheTableSplitsAtTwoHundredOnceWide) {
    Open(note);
    AttributeTable* table = window->GetTable();
    // Each case is a table width and the two column widths expected. From 400 up the first column
    // stays at 200 and the second takes the rest; below that the width is halved and an odd pixel
    // goes to the second, so 399 gives 199 and 200.
    const std::pair<SInt16, std::pair<int, int>> cases[] = {
        {500, {200, 300}}, {300, {150, 150}}, {400, {200, 200}}, {399, {199, 200}}};
    for (const auto& [width, columns] : cases) {
        table->ResizeFrameTo(width, 100);
        window->SetColumnWidths();
        EXPECT_EQ(table->GetColWidth(1), columns.first) << width;
        EXPECT_EQ(table->GetColWidth(2), columns.second) << width;
    }
}

TEST_F(InfoWindowTest, ShowsTheNotesStatistics) {
    // Under hub are a, b and c, with two notes under a and two under c: 3 children and 3 + 4 = 7
    // descendants. The word total includes hub's own text, 3 words, plus the 2 of c2, while names
    // are not counted. The 16 of the text size is the length of "three words here".
    CNode* hub = Note("hub", "three words here");
    CNode* a = Note("a", {}, hub);
    Note("b", {}, hub);
    CNode* c = Note("c", {}, hub);
    Note("a1", {}, a);
    Note("a2", {}, a);
    Note("c1", {}, c);
    Note("c2", "two more", c);
    Join(hub, a);
    Join(hub, c);
    Join(proto, hub);
    Open(hub);
    EXPECT_EQ(Text(CInfoView::kChildren), "3 children, 7 descendants");
    EXPECT_EQ(Text(CInfoView::kLinks), "1 inbound, 2 outbound");
    EXPECT_EQ(Text(CInfoView::kWordCount), "3");
    EXPECT_EQ(Text(CInfoView::kTextSize), "16");
    EXPECT_EQ(Text(CInfoView::kWords), "5 words including descendants");
    EXPECT_FALSE(Text(CInfoView::kCreated).empty());
}

TEST_F(InfoWindowTest, TheSubtreeIsCountedOnceWhenTheProgramIsNextIdle) {
    CNode* hub = Note("hub", "one");
    Note("a", "two words", hub);
    Open(hub);
    EXPECT_EQ(Text(CInfoView::kWords), "3 words including descendants") << "counted as it opens";
    EXPECT_FALSE(window->SubtreeFiguresAreStale());
    for (int i = 0; i < 20; ++i)
        Note(("n" + std::to_string(i)).c_str(), "w", hub);
    for (const char* text : {"one more", "one more time"})
        hub->SetText(text);
    // The note's own figures follow each change; the walk of its subtree waits.
    EXPECT_EQ(Text(CInfoView::kWordCount), "3");
    // The subtree figures still show the count made on opening, 1 child and 1 + 2 = 3 words,
    // although twenty notes have been added since.
    EXPECT_TRUE(window->SubtreeFiguresAreStale());
    EXPECT_EQ(Text(CInfoView::kChildren), "1 children, 1 descendants");
    EXPECT_EQ(Text(CInfoView::kWords), "3 words including descendants");
    // Stands in for the program's idle time, when the waiting count is made. It finds 1 + 20
    // children, and 3 words in hub, 2 in a and 20 in the new notes, 25 in all.
    LPeriodical::DevoteTimeToRepeaters(EventRecord{});
    EXPECT_EQ(Text(CInfoView::kChildren), "21 children, 21 descendants");
    EXPECT_EQ(Text(CInfoView::kWords), "25 words including descendants");
    EXPECT_FALSE(window->SubtreeFiguresAreStale());
    EXPECT_FALSE(window->IsRepeating()) << "idle time is asked for only while a count waits";
}

TEST_F(InfoWindowTest, TheButtonsFollowTheKindOfSelection) {
    // Column 1 is the attribute's name and column 2 its value. The flags say whether the delete
    // and edit buttons are enabled, and the title is the one the delete button must carry.
    struct Case {
        const char* category;
        const char* attribute;
        UInt32 col;
        bool deletes;
        const char* deleteTitle;
        bool edits;
    };
    // On a name, only the user attribute can be deleted. On a value the same button becomes "Use
    // Default" and is enabled in each case, even for ReadCount, which cannot be edited in either
    // column.
    const Case cases[] = {
        {"User", "Colour", 1, true, "Delete", true},
        {"User", "Colour", 2, true, "Use Default", true},
        {"General", "Checked", 1, false, "Delete", true},
        {"General", "Checked", 2, true, "Use Default", true},
        {"General", "ReadCount", 1, false, "Delete", false},
        {"General", "ReadCount", 2, true, "Use Default", false},
        {"Map", "NameFont", 1, false, "Delete", false}, // a preference
        {"Map", "NameFont", 2, true, "Use Default", true},
    };
    Open(note);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + " " + std::to_string(c.col));
        ShowCategory(c.category);
        SelectCell(c.attribute, c.col);
        EXPECT_EQ(Button(CInfoView::kDeleteButton)->IsEnabled(), c.deletes);
        EXPECT_EQ(Button(CInfoView::kDeleteButton)->GetUTF8Descriptor(), c.deleteTitle);
        EXPECT_EQ(Button(CInfoView::kEditButton)->IsEnabled(), c.edits);
    }
    window->GetTable()->UnselectAllCells();
    // Unselecting here sends the window no click message, so it is told to adjust its buttons
    // directly.
    window->Adjust();
    EXPECT_FALSE(Button(CInfoView::kDeleteButton)->IsEnabled());
    EXPECT_FALSE(Button(CInfoView::kEditButton)->IsEnabled());
}

TEST_F(InfoWindowTest, UseDefaultRemovesTheOwnValueInOneUndoableStep) {
    Open(note);
    SelectCell("Colour", 2);
    EXPECT_EQ(window->SelectedValue(), "red");
    Button(CInfoView::kDeleteButton)->SimulateHotSpotClick();
    // HasImmediate looks at the note's own values only, whereas GetString falls back to the
    // prototype, which is why Colour now reads blue.
    EXPECT_FALSE(note->HasImmediate("Colour"));
    EXPECT_EQ(note->GetString("Colour"), "blue");
    EXPECT_EQ(window->SelectedValue(), "blue");
    Undo();
    EXPECT_TRUE(note->HasImmediate("Colour"));
    EXPECT_EQ(note->GetString("Colour"), "red");
}

TEST_F(InfoWindowTest, DeleteTakesAUserAttributeOutOfTheDocumentUndoably) {
    Open(note);
    // With the name selected, the button that removed a value in the test before removes the
    // attribute itself.
    SelectCell("Colour", 1);
    Button(CInfoView::kDeleteButton)->SimulateHotSpotClick();
    EXPECT_FALSE(larch.HasAttribute("Colour"));
    Undo();
    EXPECT_TRUE(larch.HasAttribute("Colour"));
    // Undo must bring back the note's own value along with the definition; otherwise the attribute
    // would exist again without its red.
    EXPECT_EQ(note->GetString("Colour"), "red");
}

// The edit button on a value asks for it in the value dialog; New defines a user attribute,
// which the list shows at once.
TEST_F(InfoWindowTest, EditAsksForTheValueAndNewDefinesAnAttributeTheListShows) {
    auto& screen = toolbox::HeadlessDisplay::Get();
    Open(note);
    SelectCell("Colour", 2);
    // The answer has to be queued before the click, because the dialog is run and answered within
    // it.
    screen.QueueAnswer(toolbox::DialogAnswer().Type(3, "green").Press(msg_OK));
    Button(CInfoView::kEditButton)->SimulateHotSpotClick();
    EXPECT_EQ(note->GetString("Colour"), "green");
    EXPECT_EQ(window->SelectedValue(), "green");
    Undo();
    EXPECT_EQ(note->GetString("Colour"), "red");

    screen.QueueAnswer(toolbox::DialogAnswer().Type(10, "Mood").Press(msg_OK));
    Button(CInfoView::kNewButton)->SimulateHotSpotClick();
    ASSERT_TRUE(larch.HasAttribute("Mood"));
    // The window is not reopened, so this finds the row only if the list has already taken in the
    // new attribute.
    SelectCell("Mood", 1);
    EXPECT_EQ(window->SelectedAttribute(), "Mood");
}

TEST_F(InfoWindowTest, CopyPutsTheNameOrTheValueOnTheClipboardWhole) {
    const std::string lodz = "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x9D\xB1\xE4\xBA\xAC";
    note->Set("Colour", lodz);
    Open(note);
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    // Asked before any cell is selected by the test, and Copy is already enabled.
    window->FindCommandStatus(cmd_Copy, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    toolbox::Pasteboard* board = toolbox::Display::Get().GetPasteboard();
    SelectCell("Colour", 1);
    window->ObeyCommand(cmd_Copy, nullptr);
    EXPECT_EQ(board->GetFlavor(FourCC("TEXT")), std::optional<std::string>("Colour"));
    SelectCell("Colour", 2);
    window->ObeyCommand(cmd_Copy, nullptr);
    // A value goes out in two flavors, the UTF-8 text unchanged and a Mac Roman conversion under
    // TEXT. The non-ASCII value keeps a plain ASCII copy from passing for both.
    EXPECT_EQ(board->GetFlavor(FourCC("utf8")), std::optional<std::string>(lodz));
    EXPECT_EQ(board->GetFlavor(FourCC("TEXT")),
              std::optional<std::string>(UnicodeString::MacRomanFromUTF8(lodz)));
}

TEST_F(InfoWindowTest, TheNextWindowTakesTheSizeTheLastWasGrownTo) {
    Open(note);
    const Rect bounds = window->GetGlobalBounds();
    EventRecord grow{};
    // The point lies 410 to the right of and 520 below the window's top left corner, so these
    // offsets are the width and height the preferences must hold afterwards.
    grow.where = Point{SInt16(bounds.top + 520), SInt16(bounds.left + 410)};
    window->ClickInGrow(grow);
    EXPECT_EQ(DocPrefs()->mInfoWindowWidth, 410);
    EXPECT_EQ(DocPrefs()->mInfoWindowHeight, 520);
    // A first column of 200 needs a table at least 400 wide, so the table has grown with the
    // window and its columns were set again.
    EXPECT_EQ(window->GetTable()->GetColWidth(1), 200);
    // Another note is opened on purpose: the size belongs to the document and not to the note it
    // was set on.
    Open(proto);
    Rect opened = window->GetGlobalBounds();
    EXPECT_EQ(opened.right - opened.left, 410);
    EXPECT_EQ(opened.bottom - opened.top, 520);
    // The base set's window keeps its resource's size.
    CloseWindows();
    window = InfoView::CreateInfoView(&larch, note, &doc);
    opened = window->GetGlobalBounds();
    EXPECT_EQ(opened.right - opened.left, 320);
}

TEST_F(InfoWindowTest, FollowsItsNoteAndItsContainerOnly) {
    CNode* box = Note("box");
    CNode* inside = Note("inside", {}, box);
    Open(inside);
    // A null note asks for an update whatever the flags, here none.
    EXPECT_TRUE(window->IsUpdateNeeded(nullptr, 0));
    // This note is neither the one shown nor its container, so no flag in the set matters.
    EXPECT_FALSE(window->IsUpdateNeeded(note, 0x27));
    EXPECT_TRUE(window->IsUpdateNeeded(inside, 0x20));
    // For the container only some changes count: 0x2 asks for an update and 0x1 does not.
    EXPECT_TRUE(window->IsUpdateNeeded(box, 0x2));
    EXPECT_FALSE(window->IsUpdateNeeded(box, 0x1));
    EXPECT_TRUE(window->IsInView(inside));
    // The container can cause an update and still not be in view, which is true only of the note
    // shown.
    EXPECT_FALSE(window->IsInView(box));
    // Going to another note shows it.
    window->GoTo(note, 0, false);
    EXPECT_EQ(window->WindowTitle(), "Info: card");
}

} // namespace
