// The find window on the real screen: typing into its first row lists the notes found, tells
// their number and selects them in the document; a double click opens a note's text at the
// typed text. And a floating palette hands the keys typed into it to the document window.

#include "GtkFixture.h"
#include "KeyTaker.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/NodeList.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/framework/LEditText.h"
#include "views/CommandPolicy.h"
#include "views/QueryPane.h"
#include "windows/secondary/CTextFind.h"
#include "windows/secondary/HypertextViewPalette.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A text window's commands: what it was asked to find.
struct FindingCommands : CommandPolicy {
    std::string* found;
    FindingCommands(HypertextView* view, std::string* into) : CommandPolicy(view), found(into) {}
    bool FindText(const std::string& text, unsigned char matchCase, unsigned char) override {
        *found = text + (matchCase ? " case" : "");
        return true;
    }
};

// Opens one text window, for whichever note, and remembers which.
struct OneTextWindow : FablegroveViews {
    std::unique_ptr<HypertextView> window;
    Node* opened = nullptr;
    std::string found;
    using FablegroveViews::FablegroveViews;
    HypertextView* TextSpace(Node* note) override {
        opened = note;
        if (!window) {
            window = std::make_unique<HypertextView>(1, "text", Rect{60, 60, 200, 300});
            window->SetCommandPolicy(new FindingCommands(window.get(), &found));
        }
        return window.get();
    }
};

class FindScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        CTextFind::RegisterClass();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        views = new OneTextWindow(&larch);
        larch.SetViewPolicy(views);
        larch.GetPreferences()->mFindCaseSensitive = 0;
        for (const char* name : {"pear", "fruit bowl", "apple", "stone"}) {
            CNode* note =
                CNode::Create(name, larch.Root(), larch.Root()->YoungestSon(), 0, 0, true);
            note->SetText(std::string(name) == "stone" ? "grey" : "a fruit");
            notes.push_back(note);
        }
    }

    void CloseWindows() override {
        if (find)
            find->DoClose();
        find = nullptr;
    }

    GtkWidget* Toplevel() const { return display->WidgetOf(*find); }

    // The global frame of a pane of the find window.
    Rect GlobalFrame(const LPane& pane) const {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        const Rect bounds = find->GetGlobalBounds();
        return Rect{SInt16(frame.top + bounds.top), SInt16(frame.left + bounds.left),
                    SInt16(frame.bottom + bounds.top), SInt16(frame.right + bounds.left)};
    }
    // How many pixels of the band are not nearly white; -1 when the screen gives none.
    static int Ink(int left, int top, int width, int height) {
        return testsupport::ScreenPixelsWhere(
            GdkPoint{left, top}, width, height,
            [](const guchar* p) { return !(p[0] > 240 && p[1] > 240 && p[2] > 240); });
    }
    // The list's row band on the screen (past the last row, where it would lie).
    int RowInk(UInt32 row) const {
        NodeList* list = find->GetResultList();
        const int h = list->GetRowHeight(1);
        const Rect frame = GlobalFrame(*list);
        return Ink(frame.left + 2, frame.top + h * int(row - 1) + 1, list->GetColWidth(1) - 4,
                   h - 2);
    }
    GdkPoint RowPoint(UInt32 row) const {
        NodeList* list = find->GetResultList();
        const int h = list->GetRowHeight(1);
        const Rect frame = GlobalFrame(*list);
        return GdkPoint{frame.left + 60, frame.top + h * int(row - 1) + h / 2};
    }

    Larch larch{nullptr};
    OneTextWindow* views = nullptr;
    std::vector<Node*> notes;
    CTextFind* find = nullptr;
};

} // namespace

TEST_F(FindScreenTest, TypingListsTheNotesFoundAndADoubleClickOpensOneAtTheText) {
    find = CTextFind::Find(&larch, larch.FirstNode(), nullptr);
    ASSERT_NE(find, nullptr);
    GtkWidget* toplevel = Toplevel();
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    EXPECT_EQ(gtk_window_get_type_hint(GTK_WINDOW(toplevel)), GDK_WINDOW_TYPE_HINT_UTILITY);

    auto* field =
        dynamic_cast<LEditText*>(find->GetQueryRow(0)->FindPaneByID(QueryPane::kValueField));
    ASSERT_NE(field, nullptr);
    GtkWidget* entry = display->ControlOf(*field);
    ASSERT_TRUE(RunUntil([&] { return entry != nullptr && testsupport::OnScreen(entry); }));
    ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(entry)));
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_has_focus(entry); }));

    // Two letters search nothing; the third does.
    for (guint key : {GDK_KEY_f, GDK_KEY_r})
        ASSERT_TRUE(testsupport::TypeIn(toplevel, key));
    ASSERT_TRUE(RunUntil([&] { return field->GetUTF8Text() == "fr"; }));
    EXPECT_EQ(find->GetResultList()->GetCount(), 0u);
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_u));
    ASSERT_TRUE(RunUntil([&] { return find->GetResultList()->GetCount() == 3; }));
    const std::vector<Node*> listed = {notes[2], notes[1], notes[0]}; // by name
    for (UInt32 row = 1; row <= 3; ++row)
        EXPECT_EQ(find->GetResultList()->GetNode(STableCell(row, 1)), listed[row - 1]);
    EXPECT_EQ(find->StatusText(), "3 notes");

    // On the screen: three rows of names over a white list, and the status below the line.
    EXPECT_TRUE(RunUntil([&] { return RowInk(1) > 5 && RowInk(3) > 5; }));
    EXPECT_EQ(RowInk(5), 0);
    const Rect status = GlobalFrame(*find->GetPane(CTextFind::kStatus));
    EXPECT_TRUE(
        RunUntil([&] { return Ink(status.left, status.top, 60, status.bottom - status.top) > 5; }));

    // A press chooses a note in the document; a double click opens its text at the text.
    ASSERT_TRUE(testsupport::ClickAt(toplevel, RowPoint(2)));
    ASSERT_TRUE(RunUntil([&] { return larch.Selection()->GetSelectedCell() == notes[1]; }));
    ASSERT_TRUE(testsupport::ClickAt(toplevel, RowPoint(2)));
    ASSERT_TRUE(RunUntil([&] { return views->opened == notes[1]; }));
    EXPECT_EQ(views->found, "fru");
}

namespace {

using testsupport::KeyTaker;

struct Palette : HypertextViewPalette {
    Palette() : HypertextViewPalette(1, "palette", Rect{80, 700, 200, 900}) { SetFloating(true); }
};

} // namespace

TEST_F(FindScreenTest, KeysTypedIntoAFloatingPaletteReachTheDocumentWindowsFocusedPane) {
    auto* window = new HypertextView(1, "document", Rect{80, 80, 300, 500});
    window->ForHypertext(&larch);
    KeyTaker pane(window);
    window->Show();
    window->Select();
    LCommander::SwitchTarget(&pane);
    auto* palette = new Palette;
    palette->ForHypertext(&larch);
    LCommander field(palette);
    palette->Show();
    palette->Select();
    LCommander::SwitchTarget(&field);
    GtkWidget* toplevel = display->WidgetOf(*palette);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    EXPECT_EQ(gtk_window_get_type_hint(GTK_WINDOW(toplevel)), GDK_WINDOW_TYPE_HINT_UTILITY);

    for (guint key : {GDK_KEY_o, GDK_KEY_k})
        ASSERT_TRUE(testsupport::TypeIn(toplevel, key));
    EXPECT_TRUE(RunUntil([&] { return pane.typed == "ok"; })) << pane.typed;
    EXPECT_EQ(LCommander::GetTarget(), &field);
    LCommander::SwitchTarget(nullptr);
    palette->DoClose();
    window->DoClose();
}
