/*
 * Shades rectangles through Gradient and compares pixels with values worked out from the geometry.
 * A linear gradient runs between the two points it is given, while a radial one, switched on
 * before Draw, takes its centre and radius from the rectangle. The remaining tests pin what Draw
 * leaves alone: the context's saved state, fill colour and clip, and a QuickDraw port.
 */
#include "platform/Gradient.h"
#include "platform/QuickdrawDC.h"
#include "support/TestContext.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

namespace {
const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);
} // namespace

TEST(Gradient, ShadesAlongItsAxisInsideItsRectangle) {
    TestContext t;
    const SRect r(0, 0, 100, 60);
    Gradient(kRed, kBlue, r, SPoint(50, 0), SPoint(50, 60)).Draw(&t.dc);
    EXPECT_GE(t.At(10, 0).r, 252);  // the top row is the first colour
    EXPECT_GE(t.At(90, 59).b, 252); // the bottom nearly the second
    // The centre of row 30 is at 30.5 / 60 = 0.508 of the axis, leaving 255 * 0.492, about 125, of
    // red.
    EXPECT_NEAR(t.At(50, 30).r, 126, 3);
    EXPECT_EQ(t.At(10, 30), t.At(90, 30));     // nothing changes across the axis
    EXPECT_EQ(t.At(50, 60), TestPort::kWhite); // clipped to the rectangle

    // Points beyond the ends take the end colours.
    TestContext beyond;
    Gradient(kRed, kBlue, r, SPoint(50, 20), SPoint(50, 40)).Draw(&beyond.dc);
    EXPECT_EQ(beyond.At(50, 5), (toolbox::RGBA8{255, 0, 0, 255}));
    EXPECT_EQ(beyond.At(50, 55), (toolbox::RGBA8{0, 0, 255, 255}));
}

TEST(Gradient, RadiatesFromAQuarterOfTheWayIn) {
    TestContext t(120, 120);
    // The two points can stay at their defaults because the radial form does not depend on them.
    Gradient g(kRed, kBlue, SRect(0, 0, 100, 100), SPoint(), SPoint());
    EXPECT_FALSE(g.Radial());
    g.Radial(true);
    EXPECT_TRUE(g.Radial());
    g.Draw(&t.dc);
    // Centre (25, 25), radius about 106.07.
    EXPECT_GE(t.At(25, 25).r, 252);
    // The pixel's centre is at x = 99.5, which is 74.5 from the centre at 25. The radius reaches
    // the far corner: 75 * sqrt(2) = 106.07.
    EXPECT_NEAR(t.At(99, 25).b, 255 * 74.5 / 106.07, 4);
    EXPECT_NEAR(t.At(25, 99).b, t.At(99, 25).b, 1);
    EXPECT_GE(t.At(99, 99).b, 240);
    EXPECT_EQ(t.At(105, 50), TestPort::kWhite);
}

TEST(Gradient, LeavesTheContextAsItWas) {
    TestContext t;
    const int depth = t.cg()->SaveDepth();
    // Red is set before a blue gradient is drawn, so a fill colour leaking out of Draw would show
    // up as blue below.
    kRed.Fill(&t.dc);
    Gradient(kBlue, kBlue, SRect(0, 0, 10, 10), SPoint(5, 0), SPoint(5, 10)).Draw(&t.dc);
    EXPECT_EQ(t.cg()->SaveDepth(), depth);
    EXPECT_FLOAT_EQ(t.cg()->FillColor()[0], kRed.Red() / 65536.0f);
    // No clip is left behind.
    SRect(50, 50, 60, 60).Fill(&t.dc);
    EXPECT_EQ(t.At(55, 55).g, 0);
    EXPECT_EQ(t.At(55, 55).r, 255);
}

TEST(Gradient, ShadesAlphaWithTheChannels) {
    // This context must start out clear, not white, or the low alpha expected in the top row could
    // not be read.
    TestContext t(100, 100, false);
    PColor clear = kRed;
    clear.SetAlpha(0.0);
    Gradient(clear, kRed, SRect(0, 0, 100, 100), SPoint(50, 0), SPoint(50, 100)).Draw(&t.dc);
    EXPECT_LE(t.At(50, 0).a, 3);
    EXPECT_NEAR(t.At(50, 50).a, 128, 4);
    EXPECT_GE(t.At(50, 99).a, 252);
}

TEST(Gradient, DrawsNothingOnThePort) {
    TestPort port;
    QuickdrawDC qd;
    Gradient(kRed, kBlue, SRect(0, 0, 100, 80), SPoint(0, 0), SPoint(0, 80)).Draw(&qd);
    EXPECT_EQ(port.At(50, 40), TestPort::kWhite);
}
