/*
 * Runs Linkable::Track against a scripted mouse and a frozen clock, and checks where a link is
 * made, which lines are drawn and how tracking ends. A test scripts the mouse first and then calls
 * Track, which follows the steps until a release, a click or a key ends it. The target window
 * counts the calls it gets, and the display keeps the lines drawn, so both can be checked
 * afterwards.
 */
#include "views/Linkable.h"

#include "support/LinkFixture.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Clock.h"
#include "views/Toolbar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using toolbox::Clock;
using toolbox::HeadlessDisplay;
using Step = HeadlessDisplay::MouseStep;

namespace {

// A document window that takes links where told to, and notes what it was asked.
struct TargetWindow : LWindow, Linkable {
    explicit TargetWindow(Rect bounds) : LWindow(500, "target", bounds, nullptr) {}
    bool TrackingLink(Point, const LinkRecord&) override {
        ++asked;
        return takes;
    }
    // Fills in the destination of the caller's record, which is how a test sees that the record
    // passed to Track comes back changed.
    void MakeLink(Point where, LinkRecord& record) override {
        made.push_back(where);
        record.mDest = dest;
    }
    void EndLinkTracking() override { ++ended; }
    bool takes = true;
    Linked* dest = nullptr;
    int asked = 0, ended = 0;
    std::vector<Point> made;
};

struct LinkTracking : NotesToLink {
    void SetUp() override {
        NotesToLink::SetUp();
        // The scripted steps carry times counted from this one, so 1005 is five ticks after the
        // press.
        Clock::Freeze(1000, 0);
        display.Reset();
        target = std::make_unique<TargetWindow>(Rect{300, 300, 500, 600});
        target->Show();
        target->dest = b;
        record.mSource = a;
    }
    void TearDown() override {
        // The window goes first, while the display and the notes of the base fixture still exist.
        target.reset();
        display.Reset();
        Clock::Thaw();
        NotesToLink::TearDown();
    }
    // The user presses at (10, 10) and the mouse then follows the steps.
    void Press(std::vector<Step> steps) {
        // The first step has the same point as start and the time at which the clock is frozen.
        steps.insert(steps.begin(), Step{1000, Point{10, 10}, true});
        display.ScriptMouse(steps);
    }
    static constexpr Point kInTarget{400, 450};

    HeadlessDisplay& display = HeadlessDisplay::Get();
    std::unique_ptr<TargetWindow> target;
    LinkRecord record;
    const Point start{10, 10};
};

} // namespace

TEST_F(LinkTracking, ADragOntoAWindowThatTakesItMakesTheLinkThere) {
    Press({{1005, {200, 200}, true}, {1010, kInTarget, true}, {1015, kInTarget, false}});
    EXPECT_TRUE(Linkable::Track(start, record));
    ASSERT_EQ(target->made.size(), 1u);
    EXPECT_EQ(target->made[0].h, kInTarget.h);
    EXPECT_EQ(record.mDest, b);
    EXPECT_EQ(target->ended, 1);
    // Thin over the desktop, thick over the window that takes it, and gone at the end.
    ASSERT_EQ(display.ScreenLines().size(), 2u);
    EXPECT_EQ(display.ScreenLines()[0].width, Linkable::kPassingWidth);
    EXPECT_EQ(display.ScreenLines()[1].width, Linkable::kTakingWidth);
    EXPECT_EQ(display.ScreenLines()[1].from.h, start.h);
    EXPECT_FALSE(display.IsScreenLineUp());
}

TEST_F(LinkTracking, ScriptedEndingsGiveTheirResults) {
    // None of these rows reaches the target window, so it is never asked. The first release is 3
    // away from the start on both axes and draws no line; only holding still gives false.
    const struct {
        const char* what;
        std::vector<Step> steps;
        bool result;
        bool lineDrawn;
    } cases[] = {
        {"released at once inside the square", {{1002, {13, 7}, false}}, true, false},
        {"held still past twice the double-click time", {{1200, {10, 10}, false}}, false, false},
        {"released over the desktop",
         {{1005, {200, 200}, true}, {1010, {200, 200}, false}},
         true,
         true},
    };
    for (const auto& c : cases) {
        // Track runs through the script's times, so clock, display and counters are set back for
        // each row.
        Clock::Freeze(1000, 0);
        display.Reset();
        target->made.clear();
        target->ended = target->asked = 0;
        Press(c.steps);
        EXPECT_EQ(Linkable::Track(start, record), c.result) << c.what;
        EXPECT_TRUE(target->made.empty()) << c.what;
        EXPECT_EQ(target->asked, 0) << c.what;
        EXPECT_EQ(display.ScreenLines().empty(), !c.lineDrawn) << c.what;
    }
}

TEST_F(LinkTracking, EscapeCancelsButEndsTheTracking) {
    Press({{1005, kInTarget, true}, {1100, kInTarget, false}});
    Linkable::EventSource events = Linkable::DisplayEvents();
    // The old function is copied before events.next is replaced. A lambda that called events.next
    // itself would end up calling itself.
    auto next = events.next;
    events.next = [next] {
        EventRecord event = next();
        // From 1020 on each event becomes an Escape key press, character 27. The mouse is over the
        // target from 1005, so the window has been asked by then but has not seen a release.
        if (event.when >= 1020) {
            event.what = keyDown;
            event.message = 27;
        }
        return event;
    };
    EXPECT_TRUE(Linkable::Track(start, record, events));
    EXPECT_TRUE(target->made.empty());
    EXPECT_EQ(target->ended, 1);
    EXPECT_GT(target->asked, 0);
    EXPECT_FALSE(display.IsScreenLineUp());
}

TEST_F(LinkTracking, InClickModeTheLineFollowsUntilTheNextClick) {
    // The press was released before tracking began; the line follows the free mouse.
    display.ScriptMouse({{1000, {10, 10}, false},
                         {1005, {200, 200}, false},
                         {1010, kInTarget, false},
                         {1015, kInTarget, true}});
    bool flushed = false;
    Linkable::EventSource events = Linkable::DisplayEvents();
    events.flushMouse = [&flushed] { flushed = true; };
    EXPECT_TRUE(Linkable::Track(start, record, events));
    // The press at 1015 makes the link here, where in a drag the release does.
    EXPECT_EQ(target->made.size(), 1u);
    EXPECT_TRUE(flushed);
}

TEST_F(LinkTracking, AReadOnlySourceStartsNothing) {
    doc.readOnly = true;
    Press({{1005, kInTarget, true}, {1010, kInTarget, false}});
    // The result is true although nothing was tracked, so true does not mean that a link was made.
    EXPECT_TRUE(Linkable::Track(start, record));
    EXPECT_TRUE(display.ScreenLines().empty());
    EXPECT_EQ(target->asked, 0);
    LinkRecord none;
    EXPECT_TRUE(Linkable::Track(start, none));
}
