// The map's zoom from the keyboard and the wheel, as the screen's programs give it: Ctrl with
// plus or minus steps the scale setting, Ctrl+0 brings back the standard 5, and Ctrl with the
// wheel steps it too.

#include "WispProgramScreen.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>

namespace {

using ZoomScreen = WispProgramScreen;

// Presses a key with Ctrl held, on the screen's own keyboard; Shift too when asked.
void CtrlKey(unsigned keyval, bool shift = false) {
    testsupport::HoldKey(GDK_KEY_Control_L, true);
    if (shift)
        testsupport::ShiftKey(true);
    testsupport::HoldKey(keyval, true);
    testsupport::HoldKey(keyval, false);
    if (shift)
        testsupport::ShiftKey(false);
    testsupport::HoldKey(GDK_KEY_Control_L, false);
}

// Turns the wheel one notch, away from the user or towards, with Ctrl held.
void CtrlWheel(bool away) {
    testsupport::HoldKey(GDK_KEY_Control_L, true);
    testsupport::WheelNotch(away);
    testsupport::HoldKey(GDK_KEY_Control_L, false);
}

TEST_F(ZoomScreen, CtrlWithPlusMinusZeroAndTheWheelStepTheMapsScale) {
    ASSERT_NE(StartAndWait(), nullptr);
    ClickTab(WispMapView::kMapMode);
    MapPane* map = wisp->GetMapPane();
    // A click on a note makes the map the target of the keys.
    Node* inbox = Named("Inbox");
    ASSERT_NE(inbox, nullptr);
    Click(OnTitle(inbox));
    ASSERT_TRUE(RunUntil([&] { return LCommander::GetTarget() == map; }));
    ASSERT_EQ(map->GetScaleSetting(), MapPane::kStandardSetting);
    const struct Step {
        const char* what;
        std::function<void()> act;
        int setting;
    } steps[] = {
        {"Ctrl+plus", [] { CtrlKey(GDK_KEY_equal, true); }, 6},
        {"Ctrl+=", [] { CtrlKey(GDK_KEY_equal); }, 7},
        {"Ctrl+minus", [] { CtrlKey(GDK_KEY_minus); }, 6},
        {"Ctrl+0", [] { CtrlKey(GDK_KEY_0); }, 5},
        {"Ctrl+wheel towards", [] { CtrlWheel(false); }, 4},
        {"Ctrl+wheel away", [] { CtrlWheel(true); }, 5},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_TRUE(RunUntil([&] { return map->GetScaleSetting() == s.setting; }))
            << s.what << ": " << map->GetScaleSetting();
    }
}

} // namespace
