#include "platform/SMouse.h"
#include "platform/SPoint.h"
#include "support/TestPort.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <gtest/gtest.h>

TEST(SMouse, FollowsTheButtonUntilItComesUpInLocalCoordinates) {
    TestPort port(100, 80, Point{50, 200}); // the port's top left at (200, 50) on the screen
    auto& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    using Kind = toolbox::Display::MouseEvent::Kind;
    display.QueueMouseEvent({Kind::Drag, Point{60, 210}});
    display.QueueMouseEvent({Kind::Up, Point{70, 230}});

    SPoint where;
    EXPECT_TRUE(SMouse::IsDown(where));
    EXPECT_EQ(where, SPoint(10, 10));
    EXPECT_FALSE(SMouse::IsDown(where));
    EXPECT_EQ(where, SPoint(30, 20));
    // With nothing more from the user the button is up where the mouse was left.
    EXPECT_FALSE(SMouse::IsDown());
    EXPECT_FALSE(SMouse::IsDown(where));
    EXPECT_EQ(where, SPoint(30, 20));
}
