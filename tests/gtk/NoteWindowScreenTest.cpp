// The application's note window on the real screen: its sidebar drawn in cream with a grey
// edge beside the text; its title renamed in place (a click shows the editor over the title
// with the whole name selected, typing and Return rename the note, Escape keeps it, undo
// brings the old name back); and the key-attributes row counting words as the user types.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "hypertext/WindowMakers.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "support/Resources.h"
#include "text/FgvWTextView.h"
#include "toolbox/framework/LCommander.h"
#include "windows/text/AttributeListTable.h"
#include "windows/text/Editor.h"
#include "windows/text/LarchTextSpace.h"
#include "windows/text/LarchTitlePane.h"
#include "windows/text/RecordingValueEditor.h"
#include "windows/text/TextSidebar.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

class NoteWindowScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        LarchTextSpace::Register();
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        larch.SetDocument(&file);
        Prefs* prefs = larch.GetPreferences();
        prefs->mRememberWindowPositions = 0;
        prefs->mTitleSize = 1;
        parent = CNode::Create("Parent", larch.Root(), nullptr, 1, 1, true);
        note = CNode::Create("Heading", parent, nullptr, 1, 1, true);
        note->GetContent()->SetText("Words of the note");
        note->SetBoolean("ShowTitle", true);
        note->SetBoolean("TextSidebar", true);
        window = dynamic_cast<LarchTextSpace*>(
            WindowMakers::Make(WindowMakers::Set::kApplication, 5, &larch, note, &file));
    }
    void CloseWindows() override {
        delete window;
        larch.SetDocument(nullptr);
    }
    GtkWidget* Shown() { return MappedWidgetOf(*window); }
    GdkPoint Global(const LPane* pane, int h, int v) const { return GlobalIn(*window, pane, h, v); }

    HypertextDoc file{nullptr};
    Larch larch{nullptr};
    CNode* parent = nullptr;
    CNode* note = nullptr;
    LarchTextSpace* window = nullptr;
};

TEST_F(NoteWindowScreen, TheSidebarIsCreamWithAGreyEdge) {
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Shown(), nullptr);
    TextSidebar* sidebar = window->GetSidebar();
    ASSERT_TRUE(window->SidebarVisible());
    EXPECT_EQ(TextSidebar::AncestorLines(note), std::vector<std::string>{"Parent"});
    const Rect frame = sidebar->GetFrame();
    const int height = frame.bottom - frame.top;
    const int cream[3] = {0xF0, 0xF0, 0xE0};
    const PColor edge = TextSidebar::EdgeColor(note);
    const int grey[3] = {int(edge.Red() >> 8), int(edge.Green() >> 8), int(edge.Blue() >> 8)};
    // Low in the sidebar, below its controls and texts.
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ColouredPixels(Global(sidebar, 20, height - 40), 150, 30, cream, 6) >
               150 * 30 / 2;
    }));
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ColouredPixels(Global(sidebar, 199, height - 40), 1, 30, grey, 6) > 25;
    })) << testsupport::ScreenPixel(Global(sidebar, 199, height - 40)).red << " "
        << testsupport::ScreenPixel(Global(sidebar, 198, height - 40)).red << " want " << grey[0]
        << "," << grey[1] << "," << grey[2];
}

TEST_F(NoteWindowScreen, TheTitleRenamesInPlace) {
    ASSERT_NE(window, nullptr);
    GtkWidget* toplevel = Shown();
    ASSERT_NE(toplevel, nullptr);
    auto* title = dynamic_cast<LarchTitlePane*>(window->GetTitlePane());
    ASSERT_NE(title, nullptr);
    auto* editor = dynamic_cast<Editor*>(title->FindPaneByID(EditorPane::kDefaultEditorID));
    ASSERT_NE(editor, nullptr);

    // Escape in a new edit leaves the name as it was.
    ASSERT_TRUE(testsupport::ClickAt(toplevel, Global(title, 100, 10)));
    ASSERT_TRUE(RunUntil([&] { return editor->IsShown(); }));
    EXPECT_EQ(editor->Get(), "Heading");
    const TextSpan whole = editor->Selection();
    EXPECT_EQ(whole.Start(), 0);
    EXPECT_EQ(whole.Length(), 7);
    EXPECT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_q));
    EXPECT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_Escape));
    ASSERT_TRUE(RunUntil([&] { return !editor->IsShown(); }));
    EXPECT_EQ(note->Name(), "Heading");

    // Typing over the selected name and Return rename the note.
    ASSERT_TRUE(testsupport::ClickAt(toplevel, Global(title, 100, 10)));
    ASSERT_TRUE(RunUntil([&] { return editor->IsShown(); }));
    for (guint key : {GDK_KEY_N, GDK_KEY_e, GDK_KEY_w})
        EXPECT_TRUE(testsupport::TypeIn(toplevel, key));
    ASSERT_TRUE(RunUntil([&] { return editor->Get() == "New"; })) << editor->Get();
    EXPECT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return note->Name() == "New"; })) << note->Name();
    EXPECT_EQ(title->GetText(), "New");

    // One undo gives the note, its title and the window their old name back.
    file.DispatchCommand(cmd_Undo, nullptr);
    ASSERT_TRUE(RunUntil([&] { return note->Name() == "Heading"; })) << note->Name();
    EXPECT_TRUE(RunUntil([&] { return title->GetText() == "Heading"; })) << title->GetText();
    EXPECT_EQ(window->GetUTF8Descriptor(), "Heading");
    EXPECT_FALSE(editor->IsShown());
}

TEST_F(NoteWindowScreen, TypingInTheTextUpdatesTheWordCountRow) {
    ASSERT_NE(window, nullptr);
    RecordingValueEditor::Installed editors;
    note->Set("KeyAttributes", std::string("WordCount"));
    window->GoTo(note, 0, false);
    GtkWidget* toplevel = Shown();
    ASSERT_NE(toplevel, nullptr);
    AttributeListTable* row = window->GetKeyAttributesTable();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->CountRows(), 1u);
    EXPECT_EQ(row->Get(STableCell(1, 2)), "4");

    // The user types " x" at the end of the text: the idle pass after the keys counts five
    // words in the row.
    window->Select();
    window->SetInitialFocus();
    FgvWTextView* text = window->GetFgvWTextView();
    ASSERT_TRUE(RunUntil([&] { return LCommander::GetTarget() == text; }));
    const long end = long(std::string("Words of the note").size());
    text->SetTextSelection(end, end);
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_space));
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_x));
    EXPECT_TRUE(RunUntil([&] { return row->Get(STableCell(1, 2)) == "5"; }))
        << row->Get(STableCell(1, 2));
}

} // namespace
