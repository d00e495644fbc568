#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <vector>

using toolbox::Clock;
using toolbox::HeadlessDisplay;
using Kind = toolbox::Display::MouseEvent::Kind;
using Step = HeadlessDisplay::MouseStep;

namespace {

constexpr UInt32 kStart = 100;

// The test clock from tick 100 and a display with nothing scripted.
class HeadlessMouse : public testing::Test {
protected:
    void SetUp() override {
        Clock::Freeze(kStart, 0);
        display.Reset();
    }
    void TearDown() override {
        display.Reset();
        Clock::Thaw();
    }

    HeadlessDisplay& display = HeadlessDisplay::Get();
};

bool Same(Point a, Point b) { return a.h == b.h && a.v == b.v; }

} // namespace

TEST_F(HeadlessMouse, AnswersLooksAndWaitsFromOneScript) {
    display.ScriptMouse({
        {kStart, Point{10, 10}, false},
        {105, Point{10, 20}, false}, // moved with the button up: no event
        {110, Point{10, 20}, true},
        {112, Point{10, 20}, true}, // held still: no event
        {115, Point{30, 40}, true},
        {120, Point{30, 40}, false},
        {Step::kNext, Point{30, 40}, true}, // the tick after
        {130, Point{50, 50}, false},        // overtaken at its own tick
        {130, Point{30, 40}, true},
        {Step::kNext, Point{35, 45}, false},
    });
    struct Expected {
        Kind kind;
        Point where;
        UInt32 tick;
    };
    const std::vector<Expected> events = {
        {Kind::Down, Point{10, 20}, 110}, {Kind::Drag, Point{30, 40}, 115},
        {Kind::Up, Point{30, 40}, 120},   {Kind::Down, Point{30, 40}, 121},
        {Kind::Up, Point{35, 45}, 131},
    };
    for (const Expected& e : events) {
        const auto event = display.WaitMouseEvent();
        EXPECT_EQ(event.kind, e.kind) << e.tick;
        EXPECT_TRUE(Same(event.where, e.where)) << e.tick;
        // The wait lasted until the event, and a look now tells the same.
        EXPECT_EQ(Clock::Ticks(), e.tick);
        EXPECT_TRUE(Same(display.MouseLocation(), e.where)) << e.tick;
        EXPECT_EQ(Button(), e.kind != Kind::Up) << e.tick;
        EXPECT_EQ(StillDown(), e.kind != Kind::Up) << e.tick;
    }
    // Nothing more to come: the button stays up where it was let go, and no time passes.
    const auto last = display.WaitMouseEvent();
    EXPECT_EQ(last.kind, Kind::Up);
    EXPECT_TRUE(Same(last.where, Point{35, 45}));
    EXPECT_EQ(Clock::Ticks(), 131u);
}

TEST_F(HeadlessMouse, TakesWhatTheScriptShowsNowAsAlreadyHappened) {
    Clock::Advance(20);
    display.ScriptMouse({{kStart, Point{1, 1}, false}, {kStart + 20, Point{5, 5}, true}});
    EXPECT_TRUE(Button());
    EXPECT_TRUE(StillDown());
    // The press is the one the caller is following, not an event to come; so the wait finds
    // nothing more and the user lets go.
    const auto event = display.WaitMouseEvent();
    EXPECT_EQ(event.kind, Kind::Up);
    EXPECT_TRUE(Same(event.where, Point{5, 5}));
    EXPECT_FALSE(Button());
    EXPECT_FALSE(StillDown());
}

TEST_F(HeadlessMouse, KeepsChangesALookMissedForTheWait) {
    display.ScriptMouse({{kStart, Point{1, 1}, true},
                         {kStart + 2, Point{2, 2}, false},
                         {kStart + 4, Point{3, 3}, true}});
    Clock::Advance(6); // the caller looked away while the button was let go and pressed again
    EXPECT_TRUE(Button());
    EXPECT_FALSE(StillDown());

    // The wait reports both changes in order, at once.
    const auto up = display.WaitMouseEvent();
    EXPECT_EQ(up.kind, Kind::Up);
    EXPECT_TRUE(Same(up.where, Point{2, 2}));
    EXPECT_FALSE(StillDown()); // the release is reported, the press not yet
    const auto down = display.WaitMouseEvent();
    EXPECT_EQ(down.kind, Kind::Down);
    EXPECT_TRUE(Same(down.where, Point{3, 3}));
    EXPECT_EQ(Clock::Ticks(), kStart + 6);
    EXPECT_TRUE(StillDown());
}

TEST_F(HeadlessMouse, LetsGoWhereTheMouseIsWhenHeldForEver) {
    struct Case {
        const char* name;
        std::vector<Step> script; // none: the mouse as it was set
    };
    const std::vector<Case> cases = {
        {"scripted", {{kStart, Point{7, 8}, true}, {kStart + 50, Point{7, 8}, true}}},
        {"as set", {}},
    };
    for (const Case& c : cases) {
        Clock::Freeze(kStart, 0);
        display.Reset();
        display.SetMouseLocation(Point{7, 8});
        display.SetButtonDown(true);
        if (!c.script.empty())
            display.ScriptMouse(c.script);
        const auto event = display.WaitMouseEvent();
        EXPECT_EQ(event.kind, Kind::Up) << c.name;
        EXPECT_TRUE(Same(event.where, Point{7, 8})) << c.name;
        EXPECT_EQ(Clock::Ticks(), kStart) << c.name;
        Clock::Advance(60);
        EXPECT_FALSE(Button()) << c.name; // and stays let go
        EXPECT_TRUE(Same(display.MouseLocation(), Point{7, 8})) << c.name;
    }
}
