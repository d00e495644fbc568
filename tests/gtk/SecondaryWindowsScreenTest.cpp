// The statistics window and the similar-notes palette on the real screen: the report shows in
// the window, the palette lists its rows once the thread delivers, and a key typed into the
// document window while the palette computes is handled before the result arrives.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/NodeList.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "text/WTextView.h"
#include "windows/secondary/LynxThread.h"
#include "windows/secondary/LynxView.h"
#include "windows/secondary/StudyView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>

namespace {

// Takes the keys and says which.
struct KeyTaker : LCommander {
    // Gathers the characters in the order they arrive, so an empty string means no key has reached
    // this commander yet.
    std::string typed;
    using LCommander::LCommander;
    // The mask keeps the character code and drops the other bits of the message. Returning true
    // reports the key as handled.
    bool HandleKeyPress(const EventRecord& event) override {
        typed += char(event.message & charCodeMask);
        return true;
    }
};

class SecondaryWindowsScreenTest : public testsupport::GtkScreenTest {
protected:
    // The resources are loaded and both window classes registered once, before a test calls Create
    // on either of them.
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        StudyView::Register();
        LynxView::Register();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        larch.SetViewPolicy(new FablegroveViews(&larch));
    }
    // The slice size is a static setting that outlives a test, so it is put back here too, in case
    // a failed assertion left it at 5. Pointers still null, for windows the test never opened, are
    // skipped.
    void CloseWindows() override {
        LynxThread::SetSliceNotes(0);
        for (HypertextView* window :
             {static_cast<HypertextView*>(study), static_cast<HypertextView*>(palette), document})
            if (window)
                window->DoClose();
        // The pointers are cleared after DoClose so that a second call finds nothing to close.
        study = nullptr;
        palette = nullptr;
        document = nullptr;
    }
    CNode* Note(const char* name, const char* text) {
        CNode* n = CNode::Create(name, larch.Root(), larch.Root()->YoungestSon(), 0, 0, true);
        n->SetText(text);
        return n;
    }
    // Moves the pane's frame from the window's port to the screen by adding the window's global
    // origin: a pane whose top is 10 in a window at 80 gives 90. The casts are needed because the
    // sums are ints and the braces refuse narrowing.
    static Rect GlobalFrame(const LPane& pane, const LWindow& window) {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        const Rect bounds = window.GetGlobalBounds();
        return Rect{SInt16(frame.top + bounds.top), SInt16(frame.left + bounds.left),
                    SInt16(frame.bottom + bounds.top), SInt16(frame.right + bounds.left)};
    }
    // Counts the pixels that are not nearly white; one channel at 240 or below is enough. The
    // rectangle is drawn in by 2 on each side to leave out its border, so 100 by 20 is read as 96
    // by 16.
    static int Ink(const Rect& r) {
        return testsupport::ScreenPixelsWhere(
            GdkPoint{r.left + 2, r.top + 2}, r.right - r.left - 4, r.bottom - r.top - 4,
            [](const guchar* p) { return !(p[0] > 240 && p[1] > 240 && p[2] > 240); });
    }

    Larch larch{nullptr};
    StudyView* study = nullptr;
    LynxView* palette = nullptr;
    HypertextView* document = nullptr;
};

} // namespace

TEST_F(SecondaryWindowsScreenTest, TheStatisticsWindowShowsItsReport) {
    Note("apple", "a fruit");
    study = StudyView::Create(&larch, larch.Root(), nullptr);
    ASSERT_NE(study, nullptr);
    GtkWidget* toplevel = display->WidgetOf(*study);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    EXPECT_GT(study->GetTextView()->GetTextLength(), 100);
    const Rect frame = GlobalFrame(*study->GetTextView(), *study);
    // Drawing happens as the event loop runs, so the pixels are polled for and not read once.
    EXPECT_TRUE(RunUntil([&] { return Ink(frame) > 50; }));
}

TEST_F(SecondaryWindowsScreenTest, ThePaletteListsRowsAfterTheThreadDeliversAndKeysGoOnMeanwhile) {
    CNode* viewed = Note("viewed", "apple banana");
    // Odd turns give "apple" and even ones "cherry", so 1500 notes share a word with the viewed
    // note, far more than the rows expected below.
    for (int i = 0; i < 3000; ++i)
        Note("n", i % 2 ? "apple" : "cherry");
    document = new HypertextView(1, "document", Rect{80, 80, 300, 500});
    document->ForHypertext(&larch);
    KeyTaker pane(document);
    document->Show();
    document->Select();
    LCommander::SwitchTarget(&pane);
    GtkWidget* front = display->WidgetOf(*document);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(front); }));

    palette = LynxView::Create(&larch, viewed, nullptr);
    ASSERT_NE(palette, nullptr);
    GtkWidget* toplevel = display->WidgetOf(*palette);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    // Selected and targeted a second time, so that the key goes to the pane whatever opening the
    // palette did to the front window and the target.
    document->Select();
    LCommander::SwitchTarget(&pane);

    // Slices of a few notes: the computation takes many passes of the loop.
    LynxThread::SetSliceNotes(5);
    // Stands in for a press of the palette's button. The palette must still be computing when the
    // call returns, or there would be no interval to type in.
    palette->ListenToMessage(LynxView::kButtonMessage, nullptr);
    ASSERT_TRUE(palette->IsComputing());
    ASSERT_TRUE(testsupport::TypeIn(front, GDK_KEY_k));
    // Ends on whichever comes first, the key or the result, so a key that is held back fails at
    // the checks below and not by running out the wait.
    ASSERT_TRUE(RunUntil([&] { return !pane.typed.empty() || !palette->IsComputing(); }));
    EXPECT_EQ(pane.typed, "k");
    EXPECT_TRUE(palette->IsComputing()) << "the key waited for the result";

    LynxThread::SetSliceNotes(0);
    ASSERT_TRUE(RunUntil([&] { return !palette->IsComputing(); }));
    EXPECT_EQ(palette->GetList()->GetCount(), 10u);
    const Rect list = GlobalFrame(*palette->GetList(), *palette);
    const int row = palette->GetList()->GetRowHeight(1);
    // Looks at the first row's strip only, so blank space below the rows cannot matter; the
    // threshold is low because the strip is thin.
    EXPECT_TRUE(RunUntil([&] {
        return Ink(Rect{list.top, list.left, SInt16(list.top + row), list.right}) > 5;
    }));
}
