/*
 * Plays the window animations against a recording stage and a frozen clock, so that geometry,
 * opacity, scale and timing can be compared with exact numbers. An animation reaches its stage
 * through the window's pane or is handed one directly, computes a curve with one value per frame,
 * and then plays the frames in Run while the stage notes what it is asked to do. Drawing itself
 * moves the clock by a chosen number of ticks, which imitates a slow machine and provokes skipped
 * frames. The stage's lists keep growing from run to run, so a test clears them between animations
 * it wants to tell apart.
 */
#include "map/pane/EnactmentPane.h"
#include "platform/Offscreen.h"
#include "platform/PColor.h"
#include "toolbox/sys/Clock.h"
#include "views/EnactmentStage.h"
#include "views/GoInsideEnactment.h"
#include "views/GoUpEnactment.h"
#include "views/NeighborhoodEnactment.h"
#include "views/ScaleEnactment.h"
#include "views/ScrollEnactment.h"
#include "views/SlideEnactment.h"
#include "views/URLEnactment.h"
#include "views/WindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// An image that records where it was copied to.
struct RecordingImage : Offscreen {
    // Points at the pane's list and does not own one, so the copies can still be read after the
    // animation has destroyed the image.
    std::vector<SRect>* copies;
    RecordingImage(const SRect& r, std::vector<SRect>* c) : Offscreen(r), copies(c) {}
    void Draw(Window*, const SRect& r) override { copies->push_back(r); }
};

// A map pane and its stage that record what the animations ask of them. Each drawing of
// the pane or scroll takes `ticksPerFrame` ticks of the frozen clock.
struct StagePane : ScriptedPane {
    // Left, top, right, bottom: the note is 40 wide and 20 high, and its picture keeps that two to
    // one shape as it grows.
    SRect noteRect{100, 50, 140, 70};
    bool visible = true;
    bool neighborhoods = true;
    bool animate = true;
    double opacity = 1.0;
    SPoint position{100, 50};
    // Zero means drawing costs no time, so the clock then moves only when the animation waits for
    // its next frame.
    UInt32 ticksPerFrame = 0;
    // Ticks the first drawing takes instead.
    UInt32 ticksFirstFrame = 0;
    int draws = 0;
    int offscreenDraws = 0;
    int refreshes = 0;
    int ended = 0;
    std::vector<bool> dontRefresh;
    std::vector<std::pair<const Node*, int>> shifts;
    std::vector<double> opacities;
    std::vector<double> scales;
    std::vector<SPoint> scrolls;
    std::vector<UInt32> drawTicks;
    std::vector<SRect> copies;

    // The time is noted before the clock moves, so drawTicks holds the moment each frame began.
    // The first-frame value applies only while draws is 0, so a test that wants it after an
    // earlier run must set draws back to zero.
    void Took() {
        drawTicks.push_back(toolbox::Clock::Ticks());
        toolbox::Clock::Advance(draws == 0 && ticksFirstFrame ? ticksFirstFrame : ticksPerFrame);
        ++draws;
    }

    SRect GetRect(Node*) override { return noteRect; }
    std::unique_ptr<Offscreen> DrawItemOffscreen(Node*) override {
        // An empty rectangle stands for a note that is not shown. There is no picture of it, and
        // the animation has to cope with null.
        if (noteRect.IsEmpty())
            return nullptr;
        return std::make_unique<RecordingImage>(noteRect, &copies);
    }
    void DrawOffscreen(Offscreen*) override { ++offscreenDraws; }
    void ShiftNode(Node* note, int dx) override { shifts.emplace_back(note, dx); }
    void Enacting() override {}
    double NeighborhoodOpacity() const override { return opacity; }
    void SetNeighborhoodOpacity(double o) override {
        opacity = o;
        opacities.push_back(o);
    }
    bool EnactNeighborhoods() const override { return neighborhoods; }
    void DontRefresh(bool on) override { dontRefresh.push_back(on); }
    SRect PortFrame() const override { return SRect(0, 0, 400, 300); }
    SRect LocalFrame() const override { return SRect(0, 0, 400, 300); }
    bool IsVisible() const override { return visible; }
    bool FocusDraw() override { return true; }
    void DrawSelf() override { Took(); }
    void ToScreen() override {}
    void Refresh() override { ++refreshes; }
    // Scrolling counts as a frame and takes time, just as drawing the pane does.
    void ScrollPinnedImageTo(long x, long y, bool) override {
        scrolls.emplace_back(int(x), int(y));
        Took();
    }
    // The pane is its own stage, so an animation that looks for one through the window's pane
    // arrives at these recorders.
    EnactmentStage* Stage() override { return this; }

    // Records the scale without spending time; the clock moves only in the scroll or drawing that
    // goes with it.
    void TemporaryScale(double s) override { scales.push_back(s); }
    void EndTemporaryScale() override { ++ended; }
    void ScrollTo(long x, long y, unsigned char) override {
        scrolls.emplace_back(int(x), int(y));
        Took();
    }
    using ScriptedPane::ScrollTo;
    SPoint ScrollPosition() const override { return position; }
    // A hidden pane and a pane with animation switched off give the same answer, and both lead to
    // a jump in a single frame.
    bool CanAnimateScale() const override { return visible && animate; }
};

struct Enactments : WindowTest {
    StagePane pane;
    std::unique_ptr<TestWindow> w;

    void SetUp() override {
        WindowTest::SetUp();
        // Expected draw times are counted from tick 1000.
        toolbox::Clock::Freeze(1000, 0);
        w = Open(a);
        w->pane = &pane;
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, and the clock is thawed so that
        // frozen time does not leak into later tests.
        w.reset();
        toolbox::Clock::Thaw();
        WindowTest::TearDown();
    }
    // Three decimals remove the floating-point residue of steps such as 0.15, so whole lists can
    // be compared for equality.
    static std::vector<double> Rounded(const std::vector<double>& v) {
        std::vector<double> out;
        for (double d : v)
            out.push_back(std::round(d * 1000) / 1000);
        return out;
    }
};

} // namespace

TEST_F(Enactments, CurvesFollowTheirFormulas) {
    GoInsideEnactment inside(w.get(), a1);
    inside.ComputeCurve();
    // Eleven values serve ten frames: index 0 is the starting state and Run draws 1 to 10. The
    // last value, 10 times the root of 10, is 31.62; it counts as 32 pixels above and below and
    // twice that to each side.
    ASSERT_EQ(inside.Curve().size(), 11u);
    for (int i = 0; i <= 10; ++i)
        EXPECT_DOUBLE_EQ(inside.Curve()[std::size_t(i)], i * std::sqrt(double(i))) << i;
    // At the last frame the note has grown by 64 pixels each side and 32 above and below.
    EXPECT_EQ(inside.GrownRect(10), SRect(36, 18, 204, 102));

    GoUpEnactment up(w.get());
    up.ComputeCurve();
    ASSERT_EQ(up.Curve().size(), 11u);
    EXPECT_DOUBLE_EQ(up.Curve()[0], 0.0);
    EXPECT_DOUBLE_EQ(up.Curve()[3], 9.0 / 201);
    EXPECT_DOUBLE_EQ(up.Curve()[10], 100.0 / 201);
    // The curve is the frame number squared over 201, the share of the 400 by 300 frame cut from
    // each side. At frame 10 that is 199 across and 149 down, which leaves a square of 2 by 2.
    // Staying just under one half keeps the rectangle from collapsing.
    EXPECT_EQ(up.ShrunkRect(10), SRect(199, 149, 201, 151));
    EXPECT_EQ(pane.dontRefresh, std::vector<bool>{false});

    // The new scale comes first and the old one second. The curve is the square of the elapsed
    // share, so frame 5 of 10 gives 0.25 and a scale of 1 + 0.25 × (2 − 1) = 1.25.
    ScaleEnactment scale(w.get(), 2.0, 1.0);
    scale.ComputeCurve();
    ASSERT_EQ(scale.Frames(), 10);
    EXPECT_DOUBLE_EQ(scale.Curve()[5], 0.25);
    EXPECT_DOUBLE_EQ(scale.ScaleAt(5), 1.25);
    EXPECT_DOUBLE_EQ(scale.ScaleAt(10), 2.0);

    pane.opacity = 1.0;
    // The fade starts from the pane's present opacity and takes five equal steps: (1.0 − 0.25) / 5
    // = 0.15.
    NeighborhoodEnactment fade(w.get(), 0.25);
    fade.ComputeCurve();
    EXPECT_EQ(fade.Frames(), 5);
    EXPECT_EQ(Rounded(fade.Curve()), (std::vector<double>{1.0, 0.85, 0.7, 0.55, 0.4, 0.25}));

    SlideEnactment slide(w.get(), NodeVector({a1}), 30);
    slide.ComputeCurve();
    EXPECT_EQ(slide.Frames(), 5);
    // Each step is 0.8 longer than the one before: 4.4, 5.2, 6.0, 6.8 and 7.6, which add up to 30.
    // The notes therefore speed up as they slide.
    EXPECT_EQ(Rounded(slide.Curve()), (std::vector<double>{0, 4.4, 9.6, 15.6, 22.4, 30}));

    URLEnactment dropped(w.get(), SPoint(200, 150), "URL");
    dropped.ComputeCurve();
    // The rectangle is ten times the frame's value wide and twice that value high. The final 15
    // gives 150 by 30, and the 600 by 120 of frame 1 corresponds to 60.
    EXPECT_EQ(dropped.Curve().front(), 65);
    EXPECT_EQ(dropped.Curve().back(), 15);
    EXPECT_EQ(dropped.GetRect(1).Width(), 600);
    EXPECT_EQ(dropped.GetRect(1).Height(), 120);
    EXPECT_EQ(dropped.GetRect(10).Width(), 150);
    EXPECT_EQ(dropped.GetRect(10).Height(), 30);
    EXPECT_EQ(dropped.GetRect(10).Center(), SPoint(200, 150));
    EXPECT_EQ(dropped.GreyAt(1), 11);
    EXPECT_EQ(dropped.GreyAt(10), 6);
}

TEST_F(Enactments, AScrollTakesAFrameForEveryEighteenPixelsWithinLimits) {
    // The distance from start to target is divided by 18, rounded down and kept between 2 and 60.
    // So 35 pixels would give 1 and is raised to 2, 5000 would give 277 and is held at 60, and
    // going from 160 to -200 covers 360 pixels in 20 frames.
    const struct {
        SPoint target, start, offset;
        int frames;
    } cases[] = {
        {{35, 0}, {0, 0}, {0, 0}, 2},    {{0, 36}, {0, 0}, {0, 0}, 2},
        {{0, 0}, {0, 0}, {0, 0}, 2},     {{90, 0}, {0, 0}, {0, 0}, 5},
        {{0, 1080}, {0, 0}, {0, 0}, 60}, {{5000, 5000}, {0, 0}, {0, 0}, 60},
        {{100, 0}, {0, 0}, {10, 0}, 5},  {{-200, 10}, {160, 10}, {0, 0}, 20},
    };
    for (const auto& c : cases) {
        ScrollEnactment scroll(w.get(), c.target, c.start, c.offset);
        scroll.ComputeCurve();
        EXPECT_EQ(scroll.Frames(), c.frames) << c.target.x << "," << c.target.y;
    }
}

TEST_F(Enactments, FramesComeTwoTicksApartAndALateFrameGrowsTheStep) {
    NeighborhoodEnactment onTime(w.get(), 0.25);
    onTime.Run();
    EXPECT_EQ(pane.opacities.size(), 5u);
    // Drawing costs nothing here, so the gaps of two ticks come from the animation waiting for
    // each frame's turn.
    EXPECT_EQ(pane.drawTicks, (std::vector<UInt32>{1000, 1002, 1004, 1006, 1008}));
    EXPECT_DOUBLE_EQ(pane.opacity, 0.25);

    // The first frame takes five ticks: it is late, and every second frame is skipped.
    pane.drawTicks.clear();
    pane.opacities.clear();
    pane.draws = 0;
    pane.ticksFirstFrame = 5;
    // The fade starts at the 0.25 left by the first run and again steps by 0.15. With a step of
    // two only frames 1, 3 and 5 are drawn: 0.4, 0.7 and 1.0.
    NeighborhoodEnactment late(w.get(), 1.0);
    late.Run();
    EXPECT_EQ(late.Step(), 2);
    EXPECT_EQ(Rounded(pane.opacities), (std::vector<double>{0.4, 0.7, 1.0}));
}

TEST_F(Enactments, AThinnedOutScrollStillEndsOnItsTarget) {
    // Each scroll takes three ticks, so the step grows to five after the first frame.
    pane.ticksPerFrame = 3;
    ScrollEnactment scroll(w.get(), SPoint(460, 50), SPoint(100, 50), SPoint(0, 0));
    scroll.Run();
    ASSERT_EQ(scroll.Frames(), 20);
    EXPECT_EQ(scroll.Step(), 5);
    // From 16 another step of five would reach 21, past the end, so the last frame is drawn on its
    // own to land on the target.
    ASSERT_EQ(pane.scrolls.size(), 5u); // frames 1, 6, 11, 16 and then 20
    // Frame 6 of 20 covers 6/20 of the 360 pixels: 100 + 108 = 208. Skipping frames changes how
    // many positions are shown, not where a given frame lies.
    EXPECT_EQ(pane.scrolls[1], SPoint(208, 50));
    EXPECT_EQ(pane.scrolls.back(), SPoint(460, 50));

    // Kept up with, it draws every frame once.
    pane.scrolls.clear();
    // One tick fits inside the spacing of two, so no frame is late and the step stays at one.
    pane.ticksPerFrame = 1;
    ScrollEnactment quick(w.get(), SPoint(460, 50), SPoint(100, 50), SPoint(0, 0));
    quick.Run();
    EXPECT_EQ(pane.scrolls.size(), 20u);
    EXPECT_EQ(pane.scrolls.back(), SPoint(460, 50));
}

TEST_F(Enactments, AScaleChangeWithoutAnimationLandsOnTheNewScaleInOneFrame) {
    pane.animate = false;
    ScaleEnactment jump(w.get(), 2.0, 1.0);
    jump.Run();
    EXPECT_EQ(pane.scales, std::vector<double>{2.0});
    // The scroll position is multiplied by the ratio of the scales: (100, 50) at twice the scale
    // becomes (200, 100), which keeps the same content at the corner.
    EXPECT_EQ(pane.scrolls, std::vector<SPoint>{SPoint(200, 100)});
    EXPECT_EQ(pane.ended, 1);

    // Animated, it eases from the old scale to the new one and ends on it.
    pane.animate = true;
    pane.scales.clear();
    pane.scrolls.clear();
    pane.ticksPerFrame = 1;
    ScaleEnactment eased(w.get(), 0.5, 1.0);
    eased.Run();
    ASSERT_EQ(pane.scales.size(), 10u);
    // Frame 1 has a curve value of 0.01, so the scale is 1 + 0.01 × (0.5 − 1) = 0.995.
    EXPECT_DOUBLE_EQ(pane.scales.front(), 0.995);
    EXPECT_DOUBLE_EQ(pane.scales.back(), 0.5);
    EXPECT_EQ(pane.scrolls.back(), SPoint(50, 25));
    // Each run ends its temporary scale once, whether it was animated or jumped.
    EXPECT_EQ(pane.ended, 2);

    // A hidden pane jumps too; a stage set directly plays without a view.
    pane.visible = false;
    pane.scales.clear();
    ScaleEnactment hidden(w.get(), 3.0, 1.0);
    hidden.Run();
    EXPECT_EQ(pane.scales, std::vector<double>{3.0});
    pane.visible = true;
    pane.scales.clear();
    ScaleEnactment staged(nullptr, 4.0, 2.0);
    // Run does nothing without a stage and does not use the object up: the same one plays in full
    // after SetStage.
    staged.Run();
    EXPECT_TRUE(pane.scales.empty());
    staged.SetStage(&pane);
    staged.Run();
    EXPECT_EQ(pane.scales.back(), 4.0);
}

TEST_F(Enactments, ASlideShiftsEveryNoteEachFrameAndAnEmptyOneMovesNothing) {
    SlideEnactment none(w.get(), NodeVector(), 30);
    none.Run();
    // The frames are still drawn when there is nothing to move; only the shifting falls away.
    EXPECT_EQ(pane.draws, 5);
    EXPECT_TRUE(pane.shifts.empty());

    SlideEnactment slide(w.get(), NodeVector({a1, b}), 30);
    slide.Run();
    // Two notes in five frames make ten shifts stored frame by frame, so entries 8 and 9 belong to
    // the last frame. Each holds the whole distance from the start, 30, not the 7.6 added since
    // the frame before.
    ASSERT_EQ(pane.shifts.size(), 10u);
    EXPECT_EQ(pane.shifts[8], std::make_pair(static_cast<const Node*>(a1), 30));
    EXPECT_EQ(pane.shifts[9], std::make_pair(static_cast<const Node*>(b), 30));
}

TEST_F(Enactments, GoingInsideGrowsTheNotesPictureAndNeedsOne) {
    GoInsideEnactment inside(w.get(), a1);
    inside.Run();
    ASSERT_EQ(pane.copies.size(), 10u);
    // The first copy is frame 1 and already larger than the note: a curve value of 1 adds 2 pixels
    // to each side and 1 above and below.
    EXPECT_EQ(pane.copies.front(), SRect(98, 49, 142, 71));
    EXPECT_EQ(pane.copies.back(), SRect(36, 18, 204, 102));

    // No note, or a note not shown, plays nothing.
    pane.copies.clear();
    GoInsideEnactment(w.get(), nullptr).Run();
    pane.noteRect = SRect();
    GoInsideEnactment(w.get(), a1).Run();
    EXPECT_TRUE(pane.copies.empty());
}

TEST_F(Enactments, WhatCannotPlayDrawsNothing) {
    // Going up from the root's children; a view without a map pane.
    auto top = Open(root);
    // The recording pane is shared with the fixture's window, so a picture drawn for this window
    // would show up in the count.
    top->pane = &pane;
    GoUpEnactment(top.get()).Run();
    EXPECT_EQ(pane.offscreenDraws, 0);

    // This window is given no pane, so its animations find no stage. The counts checked below
    // belong to the fixture's pane and show that nothing was drawn there instead.
    auto bare = Open(a);
    SlideEnactment(bare.get(), NodeVector({a1}), 30).Run();
    NeighborhoodEnactment(bare.get(), 0.25).Run();
    ScaleEnactment(bare.get(), 2.0, 1.0).Run();
    ScrollEnactment(bare.get(), SPoint(300, 0), SPoint(0, 0), SPoint(0, 0)).Run();
    URLEnactment(bare.get(), SPoint(10, 10), "URL").Run();
    GoUpEnactment(bare.get()).Run();
    EXPECT_EQ(pane.draws, 0);
    EXPECT_TRUE(pane.shifts.empty());
    EXPECT_TRUE(pane.scales.empty());

    // Neighbourhood fading that does not apply.
    pane.neighborhoods = false;
    // This window does have a working pane, so it is the stage's answer to EnactNeighborhoods that
    // stops the fade.
    NeighborhoodEnactment(w.get(), 0.25).Run();
    EXPECT_TRUE(pane.opacities.empty());
}

TEST_F(Enactments, ADroppedValueLeavesThePaneWholeAgain) {
    URLEnactment dropped(w.get(), SPoint(200, 150), "vCard");
    dropped.Run();
    EXPECT_EQ(pane.offscreenDraws, 1);
    EXPECT_EQ(pane.refreshes, 1);

    // Going up draws the picture once and shrinks it frame by frame.
    GoUpEnactment up(w.get());
    up.Run();
    // The count runs on from the dropped value, so two means one picture for each animation.
    EXPECT_EQ(pane.offscreenDraws, 2);
    EXPECT_EQ(pane.dontRefresh, std::vector<bool>{false});
}
