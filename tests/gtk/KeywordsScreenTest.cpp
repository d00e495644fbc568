// The keywords and document info windows on the real screen: a keyword chosen with a press
// and given with the button, taken away with Backspace from the note's list, and a new one
// typed into the entry and made with Return; the document's figures refreshed as a note is
// made. The lists show their keywords as bands of ink; the figures stand one below another.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "toolbox/framework/LEditText.h"
#include "windows/secondary/AttributeList.h"
#include "windows/secondary/CDocInfoView.h"
#include "windows/secondary/KeywordView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>

namespace {

class KeywordsScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        KeywordView::RegisterClass();
        CDocInfoView::RegisterClass();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        Props* props = model->Attributes();
        later = props->CreateBasicAttribute("later", props->GetAttribute("Fablegrove"), false,
                                            Attribute::kStringType);
        task = CNode::Create("task", model->Root(), model->Root()->YoungestSon(), 0, 0, true);
    }
    // A test that stops before Open has no window, so the document is deleted here directly. Doing
    // that after DoClose as well would delete it twice.
    void CloseWindows() override {
        doc->SetModified(false);
        if (window)
            window->DoClose();
        else
            delete doc;
        window = nullptr;
        doc = nullptr;
    }

    GtkWidget* Toplevel() const { return display->WidgetOf(*window); }
    // The window is stored before the checks, so CloseWindows can still close it when the wait
    // fails. A failed ASSERT leaves only this helper, not the test that called it.
    void Open(HypertextView* made) {
        window = made;
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(Toplevel()); }));
    }
    // Adds the window's place on the screen to the pane's frame in the window: a pane at top 20 in
    // a window at top 60 gives 80. The sums are ints, so the braces need the casts back to SInt16.
    Rect GlobalFrame(const LPane& pane) const {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        const Rect bounds = window->GetGlobalBounds();
        return Rect{SInt16(frame.top + bounds.top), SInt16(frame.left + bounds.left),
                    SInt16(frame.bottom + bounds.top), SInt16(frame.right + bounds.left)};
    }
    // A pixel is blank only when all three channels are above 240: 241, 241, 241 is blank, but
    // 255, 255, 240 is ink.
    static bool Ink(const guchar* p) { return !(p[0] > 240 && p[1] > 240 && p[2] > 240); }
    // Rows count from 1, so row 3 starts two row heights below the list's top. The band is drawn
    // in by a pixel above and below and two at each side, to keep the edges and the neighbouring
    // rows out of the count. The row need not exist, which lets ShowsRows look past the end.
    int RowInk(const LColumnView& list, UInt32 row) const {
        const int h = AttributeList::kRowHeight;
        const Rect frame = GlobalFrame(list);
        return testsupport::ScreenPixelsWhere(
            GdkPoint{frame.left + 2, frame.top + h * int(row - 1) + 1}, list.GetColWidth(1) - 4,
            h - 2, Ink);
    }
    // The rows show as bands of ink, and white below the last.
    bool ShowsRows(const LColumnView& list) const {
        for (UInt32 row = 1; row <= list.CountRows(); ++row)
            if (RowInk(list, row) <= 5)
                return false;
        // For an empty list the loop does nothing, and this alone decides: the first band must be
        // blank.
        return RowInk(list, list.CountRows() + 1) == 0;
    }
    // Uses EXPECT_TRUE because an ASSERT cannot return from a function that gives back a value. If
    // the attribute is not listed, the test is marked failed but a point is still returned.
    GdkPoint RowPoint(const AttributeList& list, const Attribute* attribute) const {
        STableCell cell;
        EXPECT_TRUE(list.Find(cell, attribute));
        const int h = AttributeList::kRowHeight;
        const Rect frame = GlobalFrame(list);
        return GdkPoint{frame.left + 30, frame.top + h * int(cell.row - 1) + h / 2};
    }
    // The order of the conditions matters: the control must exist and be on the screen before its
    // centre is taken. Any step that fails gives false, and the caller's ASSERT stops the test.
    bool ClickControl(PaneIDT id) {
        GtkWidget* control = display->ControlOf(*window->FindPaneByID(id));
        return control && RunUntil([&] { return testsupport::OnScreen(control); }) &&
               testsupport::ClickAt(Toplevel(), testsupport::CentreOf(control));
    }
    // The model answers an unknown name with its null attribute, which becomes nullptr here so
    // that a wait can test for it.
    Attribute* Find(const std::string& name) const {
        Attribute* a = model->Attributes()->GetAttribute(name);
        return a == model->Attributes()->NullAttribute() ? nullptr : a;
    }

    // Closing the last window closes the document, which deletes itself.
    HypertextDoc* doc = new HypertextDoc(nullptr);
    // Initialised from doc, so it must stay declared after it.
    Hypertext* model = doc->GetHypertext();
    Attribute* later = nullptr;
    CNode* task = nullptr;
    HypertextView* window = nullptr;
};

} // namespace

TEST_F(KeywordsScreenTest, AKeywordIsGivenTakenAwayAndTypedIntoBeing) {
    auto* keywords = KeywordView::CreateKeywordView(model, task, doc);
    Open(keywords);
    AttributeList* all = keywords->GetDocumentList();
    AttributeList* mine = keywords->GetNoteList();
    // The note has no keywords yet, so for its list this asks only that the first band be blank.
    EXPECT_TRUE(RunUntil([&] { return ShowsRows(*all) && ShowsRows(*mine); }));
    EXPECT_EQ(mine->CountRows(), 0u);

    // Chosen with a press, given with the button.
    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), RowPoint(*all, later)));
    // The press is handled as events run, so each input is followed by a wait for its effect
    // before the next is sent.
    ASSERT_TRUE(RunUntil([&] { return all->ChosenAttribute() == later; }));
    ASSERT_TRUE(ClickControl(3138));
    ASSERT_TRUE(RunUntil([&] { return task->GetLong(later) == 1; }));
    EXPECT_TRUE(RunUntil([&] { return mine->CountRows() == 1 && ShowsRows(*mine); }));

    // Taken away with Backspace once the note's list is the target.
    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), RowPoint(*mine, later)));
    // Backspace acts on the chosen keyword, so the choice must have arrived before the key is
    // sent.
    ASSERT_TRUE(RunUntil([&] { return mine->ChosenAttribute() == later; }));
    ASSERT_TRUE(testsupport::TypeIn(Toplevel(), GDK_KEY_BackSpace));
    ASSERT_TRUE(RunUntil([&] { return task->GetLong(later) == 0; }));
    EXPECT_EQ(mine->CountRows(), 0u);

    // A new name typed into the entry and made with Return.
    auto* entry = dynamic_cast<LEditText*>(keywords->FindPaneByID(KeywordView::kNameEntry));
    ASSERT_NE(entry, nullptr);
    GtkWidget* field = display->ControlOf(*entry);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), testsupport::CentreOf(field)));
    for (guint key : {GDK_KEY_s, GDK_KEY_o, GDK_KEY_o, GDK_KEY_n})
        ASSERT_TRUE(testsupport::TypeIn(Toplevel(), key));
    // Waits for the whole name, since Return sent after only part of it could make a keyword with
    // a shorter name.
    ASSERT_TRUE(RunUntil([&] { return entry->GetUTF8Text() == "soon"; }));
    EXPECT_TRUE(keywords->FindPaneByID(KeywordView::kCreateButton)->IsEnabled());
    ASSERT_TRUE(testsupport::TypeIn(Toplevel(), GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return Find("soon") != nullptr; }));
    // Making the keyword also gives it to the note: its value is 1 and the note's list, empty
    // since the Backspace, has one row again.
    EXPECT_EQ(task->GetLong(Find("soon")), 1);
    EXPECT_EQ(mine->CountRows(), 1u);
    EXPECT_TRUE(RunUntil([&] { return ShowsRows(*all) && ShowsRows(*mine); }));
}

TEST_F(KeywordsScreenTest, TheDocumentsFiguresFollowANoteMadeInTheModel) {
    auto* info = CDocInfoView::Create(model, nullptr, doc);
    Open(info);
    // Finds the pane and reads its text on every call, so a wait sees the figure change.
    const auto figure = [&](PaneIDT id) { return info->FindPaneByID(id)->GetUTF8Descriptor(); };
    // Only the task is counted here; the root it stands under is not.
    EXPECT_EQ(figure(DocInfoView::nodeCountPaneID), "1");
    CNode* made = CNode::Create("made", model->Root(), task, 0, 0, true);
    made->SetText("three little words");
    ASSERT_TRUE(RunUntil([&] { return figure(DocInfoView::nodeCountPaneID) == "2"; }));
    // Read without a wait of its own, so the word count must be refreshed no later than the note
    // count.
    EXPECT_EQ(figure(DocInfoView::wordCountPaneID), "3");

    // Seven figures, each below the one before, each showing ink.
    const PaneIDT figures[] = {DocInfoView::nodeCountPaneID,   DocInfoView::linkCountPaneID,
                               DocInfoView::keyCountPaneID,    DocInfoView::wordCountPaneID,
                               CDocInfoView::kAgentTimePaneID, CDocInfoView::kAgentCountPaneID,
                               CDocInfoView::kAliasCountPaneID};
    // Each top must be strictly greater than the last, so two figures on one line fail. Starting
    // from 0 also requires the first to lie below the screen's top edge.
    SInt16 above = 0;
    for (PaneIDT id : figures) {
        const Rect frame = GlobalFrame(*info->FindPaneByID(id));
        EXPECT_GT(frame.top, above) << id;
        above = frame.top;
        EXPECT_TRUE(RunUntil([&] {
            return testsupport::ScreenPixelsWhere(GdkPoint{frame.left, frame.top},
                                                  frame.right - frame.left,
                                                  frame.bottom - frame.top, Ink) > 3;
        })) << id;
    }
}
