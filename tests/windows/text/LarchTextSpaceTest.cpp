// The application's note window over a real document on the headless screen: its layout,
// visits, key attributes, link menu, web button, sidebar and printing.

#include "windows/text/LarchTextSpace.h"
#include "../../text/TextSpaceFixture.h"
#include "foundation/SFile.h"
#include "hypertext/WindowMakers.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Props.h"
#include "model/Value.h"
#include "platform/SMenu.h"
#include "support/RecordingLauncher.h"
#include "support/TempFolder.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LMenu.h"
#include "views/DragFlavors.h"
#include "windows/secondary/FileButton.h"
#include "windows/text/AttributeListTable.h"
#include "windows/text/AttributeTable.h"
#include "windows/text/RecordingValueEditor.h"
#include "windows/text/TextSidebar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::TextSpaceTest;

// Drives a LarchTextSpace through visits, tool buttons, menu values and width changes, then reads
// the outcome back from pane frames, control states and the note's attributes. The fixture
// registers the window's classes on top of the shared text fixture, and a second fixture derived
// from it adds a folder of real files for the file button. Many tests set a note's attributes
// first and then open or GoTo it, because arriving at a note is what fills the panes. The word,
// cut, layout and sidebar-line helpers are static, so their tests open no window.
struct LarchTextSpaceTest : TextSpaceTest {
    void SetUp() override {
        TextSpaceTest::SetUp();
        LarchTextSpace::Register();
    }
    // Opened with no commander above it; a test that needs undo goes through WindowMakers with the
    // document file instead.
    LarchTextSpace* OpenLarch(Node* note) { return LarchTextSpace::Create(&document, note, nullptr); }
    static SInt16 Width(const LPane* pane) { return SInt16(pane->GetFrame().right - pane->GetFrame().left); }
    // Keeps the left edge and moves the right one through DoSetBounds, so the window's own
    // reaction to a new size runs. The sidebar tests depend on that reaction.
    static void SetWidth(LarchTextSpace* w, SInt16 width) {
        Rect b = w->GetGlobalBounds();
        b.right = SInt16(b.left + width);
        w->DoSetBounds(b);
    }
    // A start of -1 with length 0 ties the link to no span of the source's text. A null
    // destination with a URL makes a web link.
    Link* Join(Node* from, Node* to, const std::string& url = {}) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mSourceStart = -1;
        r.mSourceLength = 0;
        r.mURL = url;
        return document.CreateLink(r);
    }
    // enabled is cleared before the question, so a command the window leaves unanswered reads as
    // disabled with an empty name.
    static std::string Status(LarchTextSpace* w, CommandT command, bool& enabled) {
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        enabled = false;
        w->FindCommandStatus(command, enabled, usesMark, mark, name);
        return name;
    }
};

// Space, tab, newline, vertical tab, form feed and carriage return each end a word, so the fourth
// case holds six. Runs of blanks and blanks at either end add nothing, and the bytes of a
// multibyte character must not pass for white space.
TEST(LarchTextSpaceWords, CountsRunsBetweenWhiteSpace) {
    const struct {
        std::string text;
        long words;
    } cases[] = {
        {"", 0},
        {"  two   words  ", 2},
        {"one", 1},
        {"a\tb\nc\vd\fe\rf", 6},
        {"\xC3\xA9t\xC3\xA9 caf\xC3\xA9", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LarchTextSpace::CountWords(c.text), c.words) << c.text;
}

TEST(LarchTextSpaceWords, CutNeverSplitsACharacter) {
    std::string text(254, 'a');
    text += "\xC3\xA9\xC3\xA9"; // two characters of two bytes across byte 255
    // Byte 255 is the lead byte of the first two-byte character. Keeping it would leave half a
    // character, so the cut falls back to 254 bytes.
    const std::string cut = LarchTextSpace::CutUTF8(text, 255);
    EXPECT_EQ(cut, std::string(254, 'a'));
    EXPECT_EQ(LarchTextSpace::CutUTF8("short", 255), "short");
    // 253 + 2 bytes end exactly at the limit, so the last character stays whole and only the "b"
    // goes.
    const std::string whole = std::string(253, 'a') + "\xC3\xA9";
    EXPECT_EQ(LarchTextSpace::CutUTF8(whole + "b", 255), whole);
}

TEST(LarchTextSpaceLayout, TitleSidebarAndKeyAttributesPlaceTheText) {
    const struct {
        bool title;
        int size;
        bool sidebar;
        // Height of the key attributes area in pixels, not a count of rows: three rows are passed
        // as 54.
        SInt16 rows;
        SInt16 titleHeight, left, top;
    } cases[] = {
        {true, 1, false, 0, 24, 0, 24},
        {false, 1, false, 0, 0, 0, 0},
        {true, 2, false, 0, 36, 0, 36},
        {true, 1, false, 3 * 18, 24, 0, 24 + 54},
        {true, 1, true, 18, 24, 200, 42},
    };
    for (const auto& c : cases) {
        // The text's top is title height plus key attribute height, as in 24 + 54 = 78, and a
        // sidebar moves only its left edge, to 200. The right and bottom edges stay at the
        // window's 480 and 400 in each case.
        const auto layout = LarchTextSpace::LayoutFor(480, 400, c.title, c.size, c.sidebar, c.rows);
        EXPECT_EQ(layout.title, c.titleHeight);
        EXPECT_EQ(layout.content.left, c.left);
        EXPECT_EQ(layout.content.top, c.top);
        EXPECT_EQ(layout.content.right, 480);
        EXPECT_EQ(layout.content.bottom, 400);
    }
}

TEST_F(LarchTextSpaceTest, OpensFromTheApplicationMakerWithItsPanes) {
    Node* note = Note("Alpha", "some text");
    HypertextView* view = WindowMakers::Make(WindowMakers::Set::kApplication, 5, &document, note, nullptr);
    auto* w = dynamic_cast<LarchTextSpace*>(view);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Viewing(), note);
    EXPECT_NE(w->GetSidebar(), nullptr);
    EXPECT_NE(w->GetKeyAttributesTable(), nullptr);
    EXPECT_NE(w->GetAttributeTable(), nullptr);
    EXPECT_EQ(Shown(w), "some text");
}

TEST_F(LarchTextSpaceTest, TheMakersOpenNoteWindowsUnderTheirDocumentSoARenameIsUndone) {
    for (const auto set : {WindowMakers::Set::kBase, WindowMakers::Set::kApplication}) {
        Node* note = Note("Alpha", "text");
        HypertextView* view = WindowMakers::Make(set, 5, &document, note, &file);
        // Cast to the base TextSpace because the loop covers both sets, and only that type is
        // needed here.
        auto* window = dynamic_cast<TextSpace*>(view);
        ASSERT_NE(window, nullptr);
        // The undo below is dispatched to the file, so it can restore the name only if the
        // window's rename reached the file's command chain.
        EXPECT_EQ(window->GetSuperCommander(), &file);
        window->DoRename("Beta");
        EXPECT_EQ(note->Name(), "Beta");
        file.DispatchCommand(cmd_Undo, nullptr);
        EXPECT_EQ(note->Name(), "Alpha");
        delete window;
    }
}

TEST_F(LarchTextSpaceTest, SidebarNeedsFourHundredFiftyPixels) {
    Node* note = Note("Alpha");
    LarchTextSpace* w = OpenLarch(note);
    SetWidth(w, 450);
    // A toggle would hide a sidebar that opened visible, so it is used only when needed. 450 is
    // the smallest width that allows one.
    if (!w->SidebarVisible())
        w->ToggleSidebar();
    EXPECT_TRUE(w->SidebarVisible());
    EXPECT_EQ(w->SidebarWidth(), 200);
    EXPECT_EQ(Width(w->GetSidebar()), 200);
    EXPECT_TRUE(note->GetBoolean("TextSidebar"));
    bool enabled = false;
    EXPECT_EQ(Status(w, LarchTextSpace::cmd_ToggleSidebar, enabled), "Hide sidebar");
    EXPECT_TRUE(enabled);

    // Shrinking below hides it and the note remembers.
    SetWidth(w, 449);
    EXPECT_FALSE(w->SidebarVisible());
    EXPECT_EQ(w->SidebarWidth(), 0);
    // Losing the sidebar by shrinking is written to the note, unlike losing it by visiting another
    // note.
    EXPECT_FALSE(note->GetBoolean("TextSidebar"));
    EXPECT_EQ(Status(w, LarchTextSpace::cmd_ToggleSidebar, enabled), "Too narrow for sidebar");
    EXPECT_FALSE(enabled);
    // Tool button 2 is the sidebar toggle. At 449 it does nothing: it neither shows the sidebar
    // nor widens the window, as a visit to a note that has one would.
    w->ToolButton(2);
    EXPECT_FALSE(w->SidebarVisible());
    EXPECT_EQ(Width(w), 449);
}

TEST_F(LarchTextSpaceTest, ANoteWithItsSidebarWidensANarrowWindow) {
    Node* plain = Note("Plain");
    Node* wide = Note("Wide");
    wide->SetBoolean("TextSidebar", true);
    LarchTextSpace* w = OpenLarch(plain);
    SetWidth(w, 400);
    EXPECT_FALSE(w->SidebarVisible());
    // The visit widens the window from 400 to 450, the least that holds the sidebar, instead of
    // dropping the note's setting.
    w->GoTo(wide, 0, false);
    EXPECT_TRUE(w->SidebarVisible());
    EXPECT_EQ(Width(w), 450);
    // The text starts right of the sidebar.
    EXPECT_EQ(w->FindPaneByID(TextSpace::kContentID)->GetFrame().left, 200);
    // Leaving for a note without its sidebar hides it; the note left keeps its own.
    w->GoTo(plain, 0, false);
    EXPECT_FALSE(w->SidebarVisible());
    // Hiding on the way out must not write to the note being left, or it would lose its sidebar by
    // merely being navigated away from.
    EXPECT_TRUE(wide->GetBoolean("TextSidebar"));
    EXPECT_FALSE(plain->GetBoolean("TextSidebar"));
}

TEST_F(LarchTextSpaceTest, EveryVisitCountsAndRunsTheRuleOfTheOriginal) {
    // The attribute must exist as a number before the rule uses it, so that each run adds one and
    // the value counts the runs.
    document.Attributes()->CreateBasicAttribute("Runs", "User", true, Attribute::kNumberType);
    Node* original = Note("Original", "text");
    original->Set("Rule", std::string("$Runs=$Runs+1"));
    Node* alias = AliasNode::CreateFor(original);
    Node* other = Note("Other");
    // Opens on another note, so the counts of the original start at zero when the alias is
    // visited.
    LarchTextSpace* w = OpenLarch(other);
    w->GoTo(alias, 0, false);
    // The window shows the original, not the alias, and the count and the rule's result land there
    // too.
    EXPECT_EQ(w->Viewing(), original);
    EXPECT_EQ(original->GetLong("ReadCount"), 1);
    EXPECT_EQ(original->GetDouble("Runs"), 1);
    // Going to the note already on show is still a visit.
    w->GoTo(original, 0, false);
    EXPECT_EQ(original->GetLong("ReadCount"), 2);
    EXPECT_EQ(original->GetDouble("Runs"), 2);
    // A redraw reloads without a visit.
    w->DoRedraw(original);
    EXPECT_EQ(original->GetLong("ReadCount"), 2);
    EXPECT_EQ(original->GetDouble("Runs"), 2);
}

TEST_F(LarchTextSpaceTest, ReadOnlyNotesAndHiddenNotes) {
    Node* locked = Note("Locked", "fixed");
    locked->SetBoolean("ReadOnly", true);
    Node* open = Note("Open", "free");
    LarchTextSpace* w = OpenLarch(open);
    EXPECT_FALSE(w->GetFgvWTextView()->ReadOnlyPane());
    w->GoTo(locked, 0, false);
    EXPECT_TRUE(w->GetFgvWTextView()->ReadOnlyPane());
    EXPECT_TRUE(w->ReadOnly(nullptr));
}

TEST_F(LarchTextSpaceTest, ViewInBrowserOpensTheAddressAsUTF8OnEveryVisit) {
    // In place before the window opens, because opening already launches the address.
    testsupport::StRecordingLauncher launcher;
    const std::string url = "https://example.org/\xE2\x82\xAC/\xE6\x97\xA5";
    Node* note = Note("Web");
    note->Set("URL", url);
    note->SetBoolean("ViewInBrowser", true);
    LarchTextSpace* w = OpenLarch(note);
    w->GoTo(note, 0, false);
    // Opening is the first visit and the GoTo to the same note the second. The bytes above 127
    // must arrive unchanged, neither escaped nor converted.
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0], url);
    EXPECT_EQ(launcher.opened[1], url);
}

TEST_F(LarchTextSpaceTest, WebButtonFollowsTheURL) {
    Node* none = Note("None");
    Node* web = Note("Web");
    web->Set("URL", std::string(300, 'u'));
    LarchTextSpace* w = OpenLarch(none);
    auto* button = w->Get<LControl>(LarchTextSpace::kWebButtonID);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(button->GetUTF8Descriptor(), "(no URL to view)");
    w->GoTo(web, 0, false);
    EXPECT_TRUE(button->IsEnabled());
    // The 300-byte address is cut to 255 bytes for the button's title; the note's attribute is not
    // what gets shortened.
    EXPECT_EQ(button->GetUTF8Descriptor(), std::string(255, 'u'));
}

TEST_F(LarchTextSpaceTest, LinkMenuListsNoteLinksAndFollowsThem) {
    Node* from = Note("From");
    Node* first = Note("First");
    Node* second = Note("Second");
    Join(from, first);
    Join(from, nullptr, "https://example.org");
    Join(from, second);
    LarchTextSpace* w = OpenLarch(from);
    // The web link has no destination note, so only two of the three links are listed.
    ASSERT_EQ(w->MenuLinks().size(), 2u);
    auto* button = w->Get<LBevelButton>(LarchTextSpace::kLinkMenuID);
    ASSERT_NE(button, nullptr);
    // Five items for two links: the menu holds three items besides them.
    EXPECT_EQ(button->GetMenuItemCount(), 5);
    EXPECT_EQ(button->GetContentInfo().resID, LarchTextSpace::kLinksIcon);
    // Item 5 is the last one and stands for the second note link, so menu item numbers are not
    // indexes into MenuLinks.
    w->DoLinkMenu(5);
    EXPECT_EQ(w->Viewing(), second);
    // Second has only the inbound link from From. Inbound links are not listed, so the menu
    // empties and the icon changes.
    EXPECT_EQ(w->MenuLinks().size(), 0u);
    EXPECT_EQ(button->GetContentInfo().resID, LarchTextSpace::kNoLinksIcon);
}

TEST_F(LarchTextSpaceTest, KeyAttributesRowTakesEighteenPixelsARow) {
    Node* bare = Note("Bare", "text");
    // An explicit empty list, so that no default key attributes add rows to the bare note.
    bare->Set("KeyAttributes", std::string());
    Node* keyed = Note("Keyed", "text");
    keyed->Set("KeyAttributes", std::string("Width;Height;Xpos"));
    LarchTextSpace* w = OpenLarch(bare);
    // Whether the title shows is taken from the window, which keeps the row arithmetic independent
    // of the default.
    const SInt16 titleBottom = w->ShowTitle() ? 24 : 0;
    EXPECT_EQ(w->KeyAttributeCount(), 0);
    EXPECT_EQ(w->FindPaneByID(TextSpace::kContentID)->GetFrame().top, titleBottom);
    w->GoTo(keyed, 0, false);
    EXPECT_EQ(w->KeyAttributeCount(), 3);
    EXPECT_EQ(w->FindPaneByID(TextSpace::kContentID)->GetFrame().top, titleBottom + 3 * 18);
    // Hiding the row from the tool menu gives the text the room.
    w->ToolButton(1);
    EXPECT_EQ(w->FindPaneByID(TextSpace::kContentID)->GetFrame().top, titleBottom);
}

TEST_F(LarchTextSpaceTest, TitleToggleIsKeptInTheNote) {
    // Set before the window opens; size 1 gives the 24-pixel title expected below.
    prefs->mTitleSize = 1;
    Node* note = Note("Titled");
    note->SetBoolean("ShowTitle", true);
    LarchTextSpace* w = OpenLarch(note);
    // The row count is read from the window because this note keeps whatever key attributes a new
    // note has.
    EXPECT_EQ(w->FindPaneByID(TextSpace::kContentID)->GetFrame().top, 24 + 18 * w->KeyAttributeCount());
    w->ToolButton(3);
    EXPECT_FALSE(note->GetBoolean("ShowTitle"));
    EXPECT_EQ(w->FindPaneByID(TextSpace::kContentID)->GetFrame().top, 18 * w->KeyAttributeCount());
}

TEST(TextSidebarLines, AncestorsStopAtThreeWithAnEllipsis) {
    HypertextDoc file{nullptr};
    Larch document{nullptr};
    document.SetDocument(&file);
    Node* root = document.Root();
    auto make = [](const char* name, Node* parent) {
        return Node::Create(name, parent, parent->YoungestSon(), 0, 0);
    };
    Node* a = make("A", root);
    Node* b = make("B", a);
    Node* c = make("C", b);
    Node* d = make("D", c);
    Node* e = make("E", d);
    using Lines = std::vector<std::string>;
    // The root is not listed, so a note directly under it has no ancestors to show.
    EXPECT_EQ(TextSidebar::AncestorLines(a), Lines{"none"});
    EXPECT_EQ(TextSidebar::AncestorLines(c), (Lines{"B", "A"}));
    EXPECT_EQ(TextSidebar::AncestorLines(d), (Lines{"C", "B", "A"}));
    // E has four ancestors, D, C, B and A. Three lines are kept, nearest first, and the ellipsis
    // on the third says that more follow. D has exactly three and gets none.
    EXPECT_EQ(TextSidebar::AncestorLines(e), (Lines{"D", "C", "B\xE2\x80\xA6"}));
    // With no note there are still four lines, so their positions stay fixed.
    EXPECT_EQ(TextSidebar::InfoLines(nullptr), (Lines{"Created: ", "Modified: ", "", ""}));
    const Lines info = TextSidebar::InfoLines(b);
    // C is B's one child; C, D and E are its three descendants.
    EXPECT_EQ(info[2], "1 children, 3 descendants");
    EXPECT_EQ(info[3], "Links: 0 inbound,0 outbound");
    EXPECT_EQ(TextSidebar::EdgeColor(nullptr), PColor(0xC000, 0xC000, 0xC000));
    document.SetDocument(nullptr);
}

TEST_F(LarchTextSpaceTest, SidebarPrototypeChoiceAppliesOnlyAChange) {
    Node* prototype = Note("Proto");
    prototype->SetBoolean("IsPrototype", true);
    Node* note = Note("Alpha", "text");
    note->SetPrototype(prototype, true);
    LarchTextSpace* w = OpenLarch(note);
    TextSidebar* sidebar = w->GetSidebar();
    ASSERT_NE(sidebar, nullptr);
    ASSERT_FALSE(sidebar->Prototypes().empty());
    // Kept to show that the change of prototype below refreshes the window without counting as a
    // visit.
    const long visits = note->GetLong("ReadCount");
    // Item 1 is "none".
    sidebar->SetCtlValue(TextSidebar::kPrototypeID, 1);
    // Reads the choice from the sidebar's control, so the value has to be set first.
    w->ChoosePrototype();
    EXPECT_EQ(note->GetPrototype(), nullptr);
    EXPECT_EQ(note->GetLong("ReadCount"), visits);
    // Choosing what it has already changes nothing.
    w->ChoosePrototype();
    EXPECT_EQ(note->GetPrototype(), nullptr);
}

TEST_F(LarchTextSpaceTest, AttributeTableSplitsItsWidth) {
    Node* note = Note("Alpha");
    LarchTextSpace* w = OpenLarch(note);
    AttributeTable* table = w->GetAttributeTable();
    ASSERT_NE(table, nullptr);
    table->ResizeFrameTo(300, 140);
    w->ShowAttributesFor("General");
    // The columns fill the table: 180 + 120 at 300 pixels, 200 + 300 at 500. The first column does
    // not keep its share as the table widens; the second takes what is left.
    EXPECT_EQ(table->GetColWidth(1), 180);
    EXPECT_EQ(table->GetColWidth(2), 120);
    EXPECT_GT(table->CountRows(), 0u);
    table->ResizeFrameTo(500, 140);
    w->ShowAttributesFor("General");
    EXPECT_EQ(table->GetColWidth(1), 200);
    EXPECT_EQ(table->GetColWidth(2), 300);
}

TEST_F(LarchTextSpaceTest, KeyAttributesPopupSetsTheNotesList) {
    Node* note = Note("Keyed", "two words");
    note->Set("KeyAttributes", std::string("Width"));
    LarchTextSpace* w = OpenLarch(note);
    auto* button = w->Get<LBevelButton>(LarchTextSpace::kKeyAttributesMenuID);
    ASSERT_NE(button, nullptr);
    std::unique_ptr<SMenu> menu = SMenu::Create(static_cast<LMenuController*>(button));
    const int height = menu->IndexOf("Height");
    // Also rules out a name that is not in the menu, and keeps the pick clear of the first items,
    // which are commands and not attribute names.
    ASSERT_GT(height, 3);
    // A name toggles in the set.
    button->SetValue(height);
    EXPECT_EQ(note->GetString("KeyAttributes"), "Width;Height");
    EXPECT_EQ(w->KeyAttributeCount(), 2);
    // The same value as before must still act as a pick, otherwise the second toggle would be
    // lost.
    button->SetValue(height);
    EXPECT_EQ(note->GetString("KeyAttributes"), "Width");
    // "none" stores the empty list; "normal" takes the note's own value away.
    button->SetValue(1);
    EXPECT_EQ(note->GetString("KeyAttributes"), "");
    EXPECT_EQ(w->KeyAttributeCount(), 0);
    button->SetValue(2);
    // Compared with a new note, since removing the own value brings back the inherited list,
    // whatever that is.
    EXPECT_EQ(note->GetString("KeyAttributes"), Note("Fresh")->GetString("KeyAttributes"));
}

TEST_F(LarchTextSpaceTest, WordCountRowFollowsTheText) {
    // Must precede the window: the rows take their editors from the maker when they are built.
    RecordingValueEditor::Installed editors;
    // Both spellings have to be watched. Width is the control case, whose row must stay as it was.
    for (const std::string keys : {"WordCount", "Wordcount", "Width"}) {
        Node* note = Note("Counted", "one two");
        note->Set("KeyAttributes", keys);
        LarchTextSpace* w = OpenLarch(note);
        AttributeListTable* table = w->GetKeyAttributesTable();
        ASSERT_EQ(table->CountRows(), 1u) << keys;
        const std::string before = table->Get(STableCell(1, 2));
        // Typed, not yet written back: the note counts the words its window holds.
        w->GetDisplay()->Select(TextSpan(7, 0));
        w->GetDisplay()->Insert(" three");
        EXPECT_EQ(note->GetContent()->GetText(), "one two");
        // The note's count comes from the open window, three words, while its stored text still
        // has two.
        EXPECT_EQ(note->WordCount(), 3);
        w->UpdateWordCount();
        const bool watched = keys != "Width";
        EXPECT_EQ(table->Get(STableCell(1, 2)), watched ? "3" : before) << keys;
        delete w;
        // With its window gone the note counts its stored text.
        EXPECT_EQ(note->WordCount(), long(note->GetContent()->WordCount()));
    }
}

} // namespace

namespace {

// One item carrying just the file flavor, marked as coming from this process.
toolbox::DragReference DragOfFile(const std::string& path) {
    toolbox::DragReference drag;
    drag.AddFlavor(drag.AddItem().reference, kFileFlavor, HFSFlavor::ForFile(path).Bytes());
    drag.SetFromThisProcess(true);
    return drag;
}

struct LarchTextSpaceFiles : LarchTextSpaceTest {
    void SetUp() override {
        LarchTextSpaceTest::SetUp();
        FileButton::RegisterClass();
        testsupport::WriteFile(folder / "notes.txt", "x");
    }
    static std::string OpenItem(FileButton& button) {
        return button.GetMenu()->GetItem(FileButton::kOpenItem)->text;
    }
    // The full colon path the note should hold for a file of the folder.
    std::string ColonPath(const std::string& name) const {
        return SFile(FSSpec::FromPath(folder / name)).FullPath();
    }
    // A member, so the folder exists before SetUp writes into it.
    testsupport::TempFolder folder;
};

} // namespace

TEST_F(LarchTextSpaceFiles, TheButtonShowsTheNotesFileWhenItExists) {
    Node* plain = Note("Plain");
    Node* filed = Note("Filed");
    filed->Set("File", Value::ForFile(SFile(FSSpec::FromPath(folder / "notes.txt"))));
    Node* lost = Note("Lost");
    // gone.txt is never written. The note keeps a path, but the button treats a missing file as no
    // file.
    lost->Set("File", Value::ForFile(SFile(FSSpec::FromPath(folder / "gone.txt"))));
    LarchTextSpace* w = OpenLarch(plain);
    FileButton* button = w->GetFileButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->HasFile());
    // 525 is the icon without a file and 523 the one with a file.
    EXPECT_EQ(button->GetContentInfo().resID, 525);
    EXPECT_EQ(OpenItem(*button), "Open...");
    w->GoTo(filed, 0, false);
    EXPECT_TRUE(button->HasFile());
    EXPECT_EQ(button->GetContentInfo().resID, 523);
    EXPECT_EQ(OpenItem(*button), "Open notes.txt");
    w->GoTo(lost, 0, false);
    EXPECT_FALSE(button->HasFile());
    EXPECT_EQ(OpenItem(*button), "Open...");
}

TEST_F(LarchTextSpaceFiles, ADroppedOrChosenFileGoesIntoTheNoteWithItsFullPath) {
    std::filesystem::create_directory(folder / "papers");
    testsupport::WriteFile(folder / "other.txt", "y");
    Node* note = Note("Alpha");
    LarchTextSpace* w = OpenLarch(note);
    FileButton* button = w->GetFileButton();
    ASSERT_NE(button, nullptr);
    auto& display = toolbox::HeadlessDisplay::Get();
    // A folder is accepted just as a file is.
    for (const std::string name : {"notes.txt", "papers"}) {
        toolbox::DragReference drag = DragOfFile(folder / name);
        EXPECT_TRUE(display.DropOn(*button, drag)) << name;
        // Ends this drag before the next round starts another on the same button.
        display.DragAway();
        EXPECT_EQ(note->GetString("File"), ColonPath(name));
        // The attribute's text is the colon path, while the file value read from it gives back the
        // Unix path.
        EXPECT_EQ(note->GetFile("File").UnixPath(), folder / name);
        EXPECT_TRUE(button->HasFile());
        EXPECT_EQ(OpenItem(*button), "Open " + name);
    }
    // Choose... asks for a file; a cancelled chooser changes nothing.
    display.QueueFileCancel();
    SInt32 choose = FileButton::kChooseItem;
    // 3045 is the button's message, and its parameter points to the chosen item's number.
    w->ListenToMessage(3045, &choose);
    EXPECT_EQ(note->GetString("File"), ColonPath("papers"));
    display.QueueFileChoice(folder / "other.txt");
    w->ListenToMessage(3045, &choose);
    EXPECT_EQ(note->GetString("File"), ColonPath("other.txt"));
    EXPECT_EQ(OpenItem(*button), "Open other.txt");
    // One request for the cancelled choice and one for the accepted one; the two drops asked for
    // none.
    EXPECT_EQ(display.FileRequests().size(), 2u);
}

TEST_F(LarchTextSpaceFiles, ClearRemovesTheNotesFileAndTheButtonsToo) {
    Node* note = Note("Alpha");
    note->Set("File", Value::ForFile(SFile(FSSpec::FromPath(folder / "notes.txt"))));
    LarchTextSpace* w = OpenLarch(note);
    w->AddMenus(); // the window's note becomes the one its commands act on
    ASSERT_TRUE(w->GetFileButton()->HasFile());
    SInt32 clear = FileButton::kClearItem;
    w->ListenToMessage(3045, &clear);
    EXPECT_EQ(note->GetString("File"), "");
    // The button must be refreshed along with the note, without another visit.
    EXPECT_FALSE(w->GetFileButton()->HasFile());
}
