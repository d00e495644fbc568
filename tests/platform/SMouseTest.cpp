#include "platform/SMouse.h"
#include "platform/SPoint.h"
#include "support/TestPort.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

using toolbox::Clock;
using toolbox::HeadlessDisplay;

TEST(SMouse, FollowsTheButtonUntilItComesUpInLocalCoordinates) {
    TestPort port(100, 80, Point{50, 200}); // the port's top left at (200, 50) on the screen
    Clock::Freeze(100, 0);
    auto& display = HeadlessDisplay::Get();
    display.Reset();
    using Step = HeadlessDisplay::MouseStep;
    display.ScriptMouse({{Step::kNext, Point{50, 200}, true}, // the press being followed
                         {Step::kNext, Point{60, 210}, true},
                         {Step::kNext, Point{70, 230}, false}});

    SPoint where;
    EXPECT_TRUE(SMouse::IsDown(where));
    EXPECT_EQ(where, SPoint(10, 10));
    EXPECT_FALSE(SMouse::IsDown(where));
    EXPECT_EQ(where, SPoint(30, 20));
    EXPECT_EQ(SPoint::GetMouse(), where); // a look at the mouse agrees
    // With nothing more from the user the button is up where the mouse was left.
    EXPECT_FALSE(SMouse::IsDown());
    EXPECT_FALSE(SMouse::IsDown(where));
    EXPECT_EQ(where, SPoint(30, 20));
    display.Reset();
    Clock::Thaw();
}
