#include "platform/StPlacard.h"
#include "platform/CPlacard.h"
#include "support/Resources.h"
#include "support/TestPort.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

namespace {

class Placard : public testing::Test {
protected:
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::Clock::Freeze(10000, 1.0e9);
    }
    void TearDown() override { toolbox::Clock::Thaw(); }
    static LWindow* Window() { return LWindow::FindWindowByID(CPlacard::kWindowID); }
};

} // namespace

TEST_F(Placard, ComesUpWithItsTitleAndGoesWithItsGuard) {
    {
        StPlacard placard("Exporting...");
        ASSERT_NE(Window(), nullptr);
        EXPECT_TRUE(Window()->IsVisible());
        EXPECT_TRUE(Window()->IsActive());
        EXPECT_EQ(Window()->FindPaneByID(1001)->GetDescriptor(), "Exporting...");
        EXPECT_GE(Window()->GetFlushCount(), 1u);
        placard.SetRange(10, 20);
        LProgressBar* bar = placard.GetPlacard()->GetProgressBar();
        EXPECT_EQ(bar->GetValue(), 10);
        placard.SetValue(15);
        EXPECT_EQ(bar->GetValue(), 15);
        placard.SetIndeterminate(true);
        placard.Start();
        placard.Tick();
        EXPECT_EQ(bar->GetAnimationStep(), 1u);
    }
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(Placard, KeepsThePortsColours) {
    TestPort port;
    const RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    RGBForeColor(&red);
    {
        StPlacard placard("Drawing");
        RGBForeColor(&blue);
        RGBBackColor(&blue);
    }
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    EXPECT_EQ(fore.red, 0xFFFF);
    EXPECT_EQ(back.blue, 0xFFFF);
    EXPECT_EQ(back.red, 0xFFFF); // white, as before
}

TEST_F(Placard, WithoutATitleShowsNothingUntilSetTitle) {
    StPlacard placard;
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->IsVisible());
    placard.SetTitle("Searching");
    EXPECT_TRUE(Window()->IsVisible());
    EXPECT_EQ(Window()->FindPaneByID(1001)->GetDescriptor(), "Searching");
}

TEST_F(Placard, ProgressReportsRedrawAtMostEvery16Ticks) {
    StPlacard placard("Reading");
    placard.SetRange(0, 5000);
    const UInt32 updates = Window()->GetUpdateCount();

    placard.Subtitle("first file"); // straight after showing: no extra redraw
    EXPECT_EQ(Window()->FindPaneByID(1003)->GetDescriptor(), "first file");
    for (int i = 0; i < 1000; ++i)
        placard.Bump(1);
    EXPECT_EQ(Window()->GetUpdateCount(), updates);
    EXPECT_EQ(placard.GetPlacard()->GetProgressBar()->GetValue(), 1000);

    toolbox::Clock::Advance(15);
    placard.Bump(1);
    placard.ChangeTitle("Still reading");
    EXPECT_EQ(Window()->GetUpdateCount(), updates);
    toolbox::Clock::Advance(1);
    for (int i = 0; i < 1000; ++i)
        placard.Bump(1);
    EXPECT_EQ(Window()->GetUpdateCount(), updates + 1);
    toolbox::Clock::Advance(16);
    placard.ChangeTitle("Almost done");
    placard.Subtitle("last file");
    EXPECT_EQ(Window()->GetUpdateCount(), updates + 2);
}

TEST_F(Placard, WithoutItsWindowNothingIsShownAndABrokenOneThrows) {
    auto& store = toolbox::ResourceStore::Get();
    const toolbox::WindowResource saved = *store.FindWindow(CPlacard::kWindowID);
    toolbox::WindowResource broken = saved;
    broken.panes.erase(broken.panes.begin() + 1); // the progress bar
    store.AddWindow(broken);
    try {
        StPlacard placard("x");
        FAIL() << "made without a progress bar";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
    EXPECT_EQ(Window(), nullptr);

    toolbox::WindowResource plain = saved;
    plain.classID = LWindow::class_ID; // not a placard window
    store.AddWindow(plain);
    {
        StPlacard placard("nothing");
        EXPECT_EQ(placard.GetPlacard(), nullptr);
        placard.Bump(3);
        placard.Subtitle("x");
        placard.SetRange(0, 1);
    }
    store.AddWindow(saved);
}
