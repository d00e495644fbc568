/*
 * Checks that an SEvent gives the same place and modifier keys whether it is built from a raw
 * event record and a pane or from a prepared mouse-down.
 */
#include "map/pane/SEvent.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>

TEST(SEvent, GivesTheSamePlaceFromEitherRecord) {
    LWindow window(1, "w", Rect{100, 200, 300, 500}, nullptr);
    LPane* pane = window.AddSubPane(std::make_unique<LPane>(1, Rect{0, 0, 200, 300}));
    EventRecord record;
    // Point and Rect put the vertical value first, SPoint the horizontal. Taking off the window's
    // top 100 and left 200 leaves 30 down and 40 across, hence SPoint(40, 30).
    record.where = Point{130, 240}; // global
    record.modifiers = shiftKey | cmdKey;
    const SEvent fromRecord(record, pane);
    SMouseDownEvent down;
    down.wherePort = down.whereLocal = Point{30, 40};
    down.macEvent = record;
    const SEvent fromPress(down);
    EXPECT_EQ(fromRecord.Where(), fromPress.Where());
    EXPECT_EQ(fromRecord.Where(), SPoint(40, 30));
    EXPECT_EQ(fromRecord.WherePort(), SPoint(40, 30));
    EXPECT_TRUE(fromRecord.ShiftKey());
    EXPECT_TRUE(fromRecord.CommandKey());
    EXPECT_FALSE(fromRecord.ControlKey());
    EXPECT_FALSE(fromRecord.OptionKey());
    EXPECT_EQ(fromPress.GetMac().modifiers, shiftKey | cmdKey);
}
