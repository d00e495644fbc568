/*
 * Checks when a hint balloon comes and goes and where its frame lands, with a frozen clock and a
 * headless display standing in for real time and a real mouse. A test moves time and mouse
 * together through Idle, which gives the tracker one pass, and then asks the display whether a
 * balloon is up. The current hint is a static member shared by all hint attachments, so it is
 * checked along with the balloon.
 */
#include "views/LHintAttachment.h"

#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "views/LHintMouseTracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using toolbox::Clock;
using toolbox::HeadlessDisplay;

namespace {

constexpr Rect kWindow{100, 100, 300, 500}; // 400 wide, 200 high

// An active window with one pane that carries a hint; the tracker idles by hand.
struct Hints : ::testing::Test {
    void SetUp() override {
        Clock::Freeze(1000, 0);
        display.Reset();
        window = std::make_unique<LWindow>(600, "hints", kWindow, nullptr);
        window->Show();
        // The window has to be active, since no balloon comes up in the background.
        window->Select();
        pane = window->AddSubPane(std::make_unique<LPane>(1, Rect{20, 20, 40, 120}));
        hint = new LHintAttachment("Follows the link");
        pane->AddAttachment(hint);
    }
    void TearDown() override {
        window.reset();
        display.Reset();
        Clock::Thaw();
    }
    // One idle pass with the mouse at the port point (or outside the window).
    void Idle(Point port, UInt32 at) {
        // The time is an absolute tick and must not lie before the present one: the subtraction is
        // unsigned and would wrap into a huge advance.
        Clock::Advance(at - Clock::Ticks());
        EventRecord event;
        // Port coordinates become global ones by adding the window's top left corner, so kOver at
        // v 30, h 50 turns into v 130, h 150.
        event.where = Point{SInt16(port.v + kWindow.top), SInt16(port.h + kWindow.left)};
        display.SetMouseLocation(event.where);
        tracker.SpendTime(event);
    }
    bool BalloonUp() const { return display.BalloonUp().has_value(); }

    HeadlessDisplay& display = HeadlessDisplay::Get();
    std::unique_ptr<LWindow> window;
    LPane* pane = nullptr;
    LHintAttachment* hint = nullptr;
    LHintMouseTracker tracker;
    static constexpr Point kOver{30, 50};
    static constexpr Point kAway{150, 300};
};

} // namespace

TEST_F(Hints, TheBalloonComesAfterARestAndGoesAfterTheTimeOut) {
    Idle(kOver, 1000); // enters
    // The mouse enters at 1000, so the balloon is due after 90 ticks, at 1090, and leaves 150
    // ticks later, at 1240. The checks at 1089 and 1239 sit one tick before each change.
    Idle(kOver, 1089);
    EXPECT_FALSE(BalloonUp());
    Idle(kOver, 1090);
    ASSERT_TRUE(BalloonUp());
    EXPECT_EQ(display.BalloonUp()->text, "Follows the link");
    EXPECT_EQ(LHintAttachment::sCurrentHint, hint);
    Idle(kOver, 1239);
    EXPECT_TRUE(BalloonUp());
    Idle(kOver, 1240);
    EXPECT_FALSE(BalloonUp());
    Idle(kOver, 2000); // not again on this visit
    EXPECT_FALSE(BalloonUp());
    EXPECT_EQ(display.Balloons().size(), 1u);

    Idle(kAway, 2001); // leaves
    Idle(kOver, 2002); // and comes back
    // Leaving started the wait afresh: 2002 + 90 = 2092.
    Idle(kOver, 2092);
    EXPECT_TRUE(BalloonUp());
    Idle(kAway, 2093);
    EXPECT_FALSE(BalloonUp());
    EXPECT_EQ(LHintAttachment::sCurrentHint, nullptr);
}

TEST_F(Hints, AClickTakesTheBalloonAwayAtOnce) {
    Idle(kOver, 1000);
    Idle(kOver, 1100);
    ASSERT_TRUE(BalloonUp());
    SMouseDownEvent click;
    pane->Click(click);
    // No idle pass follows the click, so the click itself has to remove the balloon.
    EXPECT_FALSE(BalloonUp());
    EXPECT_EQ(LHintAttachment::sCurrentHint, nullptr);
}

TEST_F(Hints, NoBalloonInTheBackgroundOrForAnEmptyText) {
    Idle(kOver, 1000);
    Idle(kOver, 1050);
    // The mouse has rested for only 50 of the 90 ticks, so the balloon is still pending when the
    // window loses its place.
    window->SendBehindAll(); // the only window: the program goes to the background
    ASSERT_FALSE(window->IsActive());
    Idle(kOver, 1200);
    EXPECT_FALSE(BalloonUp());

    window->Select();
    Idle(kAway, 1300);
    hint = new LHintAttachment(std::string());
    auto* quiet = window->AddSubPane(std::make_unique<LPane>(2, Rect{100, 20, 120, 120}));
    quiet->AddAttachment(hint);
    Idle(Point{110, 50}, 1301);
    // A rest of 99 ticks would be enough for a hint with text.
    Idle(Point{110, 50}, 1400);
    EXPECT_FALSE(BalloonUp());
    EXPECT_TRUE(display.Balloons().empty());
}

TEST_F(Hints, TheBalloonStaysInsideTheWindow) {
    // Text is measured in the port's current font, so the port is focused and given the hint's
    // text traits before the line height is taken.
    window->FocusDraw();
    UTextTraits::SetPortTextTraits(LHintAttachment::sTextTraitsID);
    FontInfo font;
    GetFontInfo(&font);
    const SInt16 lineHeight = SInt16(font.ascent + font.descent + font.leading);
    const std::string wide(300, 'W');
    // The left edge normally sits at the mouse, but the frame keeps 2 pixels clear of the window's
    // sides. Near the edge it is moved left to end at 398, and a text too wide for the window
    // spans 2 to 398.
    const struct {
        std::string text;
        Point mouse; // port
        SInt16 height;
        SInt16 left;  // -1: not checked
        SInt16 right; // -1: not checked
    } cases[] = {
        {"one\rtwo", Point{30, 50}, SInt16(2 * lineHeight + 4), 50, -1},
        {"near the edge", Point{30, 395}, SInt16(lineHeight + 4), -1, 398},
        {wide.substr(0, 255), Point{30, 50}, SInt16(lineHeight + 4), 2, 398},
    };
    for (const auto& c : cases) {
        LHintAttachment probe(c.text);
        // Passing false leaves ownership here, because the probe lives on the stack. It must be
        // removed again before the loop body ends, or the pane would keep a dangling pointer.
        pane->AddAttachment(&probe, false);
        display.SetMouseLocation(
            Point{SInt16(c.mouse.v + kWindow.top), SInt16(c.mouse.h + kWindow.left)});
        probe.CalcHintFrame();
        const Rect frame = probe.HintFrame();
        EXPECT_EQ(frame.bottom - frame.top, c.height) << c.text;
        EXPECT_EQ(frame.top, c.mouse.v + 18) << c.text;
        if (c.left >= 0) {
            EXPECT_EQ(frame.left, c.left) << c.text;
        }
        if (c.right >= 0) {
            EXPECT_EQ(frame.right, c.right) << c.text;
        }
        EXPECT_EQ((frame.right - frame.left) % 2, 0) << c.text;
        pane->RemoveAttachment(&probe);
    }
}
