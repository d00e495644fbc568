// The explorer on the real screen: made by the view maker as its command makes it, it shows
// the document as an outline; a click on a note shows that note's title and text on the
// right, and dragging the splitter moves the border until the left side is 200 pixels wide.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "support/Resources.h"
#include "text/AbstractTitlePane.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/LView.h"
#include "windows/text/Explorer.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

class ExplorerScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        Explorer::Register();
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        // The document is attached before the preferences and the root are used, and the
        // preferences are set before the window is made.
        larch.SetDocument(&file);
        Prefs* prefs = larch.GetPreferences();
        prefs->mRememberWindowPositions = 0;
        prefs->mInPlaceEditing = 0;
        prefs->mTitleSize = 1;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            // Each note is added after the youngest son so far, which is null for the first, so
            // the order is Alpha, Beta, Gamma. The first son's brother is therefore Beta.
            CNode* note = CNode::Create(name, larch.Root(), larch.Root()->YoungestSon(), 1, 1, true);
            note->GetContent()->SetText(std::string("The words of ") + name);
            note->SetBoolean("ShowTitle", true);
        }
        beta = larch.Root()->Son()->Brother();
        // The cast gives null if no Explorer was made, so each test asserts the window before
        // using it.
        window = dynamic_cast<Explorer*>(WindowMakers::Make(
            WindowMakers::Set::kApplication, Explorer::kViewKind, &larch, nullptr, nullptr));
    }
    void CloseWindows() override {
        // The window goes while its document is still attached, then the document is detached.
        // Deleting null is harmless, so this also works after a failed set-up.
        delete window;
        larch.SetDocument(nullptr);
    }
    GtkWidget* Shown() { return MappedWidgetOf(*window); }
    GdkPoint Global(const LPane* pane, int h, int v) const { return GlobalIn(*window, pane, h, v); }
    // Dark pixels in the band the title pane takes.
    int DarkInTitle() {
        AbstractTitlePane* title = window->GetTitlePane();
        LPane* pane = title ? title->View() : nullptr;
        // A missing or hidden title counts as 0 dark pixels, so this can be polled before the
        // title appears.
        if (!pane || !pane->IsVisible())
            return 0;
        const Rect frame = pane->GetFrame();
        return testsupport::ScreenPixelsWhere(Global(pane, 0, 0), frame.right - frame.left,
                                              frame.bottom - frame.top, [](const guchar* p) {
                                                  // Dark means red, green and blue all under 96 of
                                                  // 255, which leaves room for smoothed edges of the
                                                  // letters.
                                                  return p[0] < 96 && p[1] < 96 && p[2] < 96;
                                              });
    }

    HypertextDoc file{nullptr};
    Larch larch{nullptr};
    Node* beta = nullptr;
    Explorer* window = nullptr;
};

TEST_F(ExplorerScreen, AClickOnANoteShowsItOnTheRight) {
    ASSERT_NE(window, nullptr);
    GtkWidget* toplevel = Shown();
    ASSERT_NE(toplevel, nullptr);
    EXPECT_FALSE(window->InMapMode());
    EXPECT_EQ(window->Viewing(), nullptr);
    MapPane* map = window->GetMapPane();
    ASSERT_TRUE(map->IsInView(beta));
    Point at{};
    ASSERT_TRUE(map->Locate(beta, at));
    // Locate fills in a point within the window, vertical part first; GdkPoint wants x first,
    // hence h before v.
    ASSERT_TRUE(testsupport::ClickAt(toplevel, GdkPoint{at.h, at.v}));
    // Viewing() was null before the click, so this cannot pass on the earlier state.
    ASSERT_TRUE(RunUntil([&] { return window->Viewing() == beta; }));
    EXPECT_EQ(window->GetDisplay()->Text(), "The words of Beta");
    // The title band draws the name.
    EXPECT_TRUE(RunUntil([&] { return DarkInTitle() > 20; })) << DarkInTitle();
}

TEST_F(ExplorerScreen, DraggingTheSplitterStopsAtTwoHundredPixels) {
    ASSERT_NE(window, nullptr);
    GtkWidget* toplevel = Shown();
    ASSERT_NE(toplevel, nullptr);
    LPane* splitter = window->FindPaneByID(Explorer::kSplitterID);
    ASSERT_NE(splitter, nullptr);
    const int before = window->GetSplitPosition();
    // Leaves more than 20 pixels for the border to move before it reaches the limit of 200.
    ASSERT_GT(before, 220);
    const Rect frame = splitter->GetFrame();
    const int h = (frame.right - frame.left) / 2, v = (frame.bottom - frame.top) / 2;
    // Further right first, then far to the left.
    {
        testsupport::ScriptedHand hand(testsupport::ScriptedHand::DragPath(
            Global(splitter, h, v), Global(splitter, h + 60, v)));
        // Waits for the hand to finish as well, so that its last movement does not mix with the
        // next drag.
        ASSERT_TRUE(RunUntil([&] { return hand.Finished() && window->GetSplitPosition() > before; }))
            << window->GetSplitPosition();
    }
    EXPECT_EQ(window->RightView()->GetFrame().left, window->GetSplitPosition());
    // Looked up anew after the drag instead of trusting the earlier pointer. The drag's start is
    // then worked out from where the splitter stands now.
    splitter = window->FindPaneByID(Explorer::kSplitterID);
    {
        // From any border under 600 this asks for less than 200: at 360 it would be -40. Stopping
        // at exactly 200 thus shows the limit and not the end of the hand's path.
        testsupport::ScriptedHand hand(testsupport::ScriptedHand::DragPath(
            Global(splitter, h, v), Global(splitter, h - 400, v)));
        ASSERT_TRUE(RunUntil([&] { return hand.Finished() && window->GetSplitPosition() == 200; }))
            << window->GetSplitPosition();
    }
    EXPECT_EQ(window->RightView()->GetFrame().left, 200);
    EXPECT_EQ(window->LeftView()->GetFrame().right, 200);
}

} // namespace
