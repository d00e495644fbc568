/*
 * Draws the same few rectangle fills on two kinds of target and reads single pixels back. A
 * TestPort becomes the current port when it is built, so it must exist before a fill that is
 * called with no context or with a QuickdrawDC; a TestContext is reached through the dc passed to
 * the fill. Red to blue is used throughout the shading tests because the channels then show how
 * far a blend has gone: red falls as blue rises, and green stays at 0 unless white shows through.
 */
#include "platform/QuickdrawDC.h"
#include "platform/SRect.h"
#include "support/TestContext.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using toolbox::RGBA8;

namespace {

const RGBA8 kWhite = TestPort::kWhite;
const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);
const RGBA8 kRedPixel{255, 0, 0, 255};
const RGBA8 kBluePixel{0, 0, 255, 255};
// 80 wide and 60 high. The right and bottom edges lie outside the box, so its last pixel is (89,
// 69), and (90, 40) and (50, 70) must stay white.
const SRect kBox(10, 10, 90, 70);

// Looks at the 100 by 80 pixels from the origin and stops at the first one that is not white. A
// mark outside that area would go unnoticed.
bool Untouched(const TestPort& port) {
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            if (port.At(x, y) != kWhite)
                return false;
    return true;
}

} // namespace

TEST(Fills, KnowsTheKindsOfEachContext) {
    struct Case {
        std::string kind;
        bool onPort, onContext;
    };
    // The empty kind is accepted like "solid", matching is case-sensitive ("Solid" is refused),
    // and "radial" is the one kind here that a context takes and a port refuses.
    const std::vector<Case> cases = {
        {"", true, true},         {"solid", true, true},     {"lines", true, true},
        {"gradient", true, true}, {"radial", false, true},   {"diagonal", true, true},
        {"cylinder", true, true}, {"stripes", false, false}, {"Solid", false, false},
    };
    for (const Case& c : cases) {
        TestPort port;
        QuickdrawDC qd;
        EXPECT_EQ(kBox.GradientFill(c.kind, kRed, kBlue), c.onPort) << c.kind;
        // Both calls draw on the same port, so the check below covers them together: a refused
        // kind must return false and also leave no pixel changed.
        EXPECT_EQ(kBox.GradientFill(&qd, c.kind, kRed, kBlue), c.onPort) << c.kind;
        if (!c.onPort) {
            EXPECT_TRUE(Untouched(port)) << c.kind;
        }
        TestContext t;
        EXPECT_EQ(kBox.GradientFill(&t.dc, c.kind, kRed, kBlue), c.onContext) << c.kind;
        if (!c.onContext) {
            EXPECT_EQ(t.At(50, 40), kWhite) << c.kind;
        }
    }
}

TEST(Fills, FillsSolidInTheFirstColour) {
    for (const std::string kind : {"", "solid"}) {
        TestPort port;
        kBox.GradientFill(kind, kRed, kBlue);
        EXPECT_EQ(port.At(10, 10), kRedPixel);
        EXPECT_EQ(port.At(89, 69), kRedPixel);
        EXPECT_EQ(port.At(90, 40), kWhite);
        // The halved alpha lets white through: green at the centre is 255 * (1 - 0.5) = 127.5,
        // hence 128 give or take 2. An opaque fill would give 0.
        PColor halfRed = kRed;
        halfRed.SetAlpha(0.5);
        TestContext t;
        kBox.GradientFill(&t.dc, kind, halfRed, kBlue);
        EXPECT_NEAR(t.At(50, 40).g, 128, 2); // with its own alpha, over white
    }
}

TEST(Fills, AlternatesRowsStartingWithTheSecondColour) {
    TestPort port;
    kBox.LineFill(kRed, kBlue);
    // Rows count from the top of the box: even offsets take the second colour and odd ones the
    // first. Row 69 is offset 59, so it is red.
    EXPECT_EQ(port.At(10, 10), kBluePixel);
    EXPECT_EQ(port.At(89, 11), kRedPixel);
    EXPECT_EQ(port.At(50, 12), kBluePixel);
    EXPECT_EQ(port.At(50, 69), kRedPixel);
    EXPECT_EQ(port.At(90, 10), kWhite);
    EXPECT_EQ(port.At(50, 70), kWhite);

    // Half-transparent colours draw opaque rows on a context: little of the white shows.
    // (Each row's line straddles two rows of pixels.)
    PColor a = kRed, b = kBlue;
    // A plain blend at 0.25 would leave green at about 255 * 0.75 = 191, so a limit of 70 tells
    // the two behaviours apart. Two neighbouring rows are read so that both colours are covered.
    a.SetAlpha(0.25);
    b.SetAlpha(0.25);
    TestContext t;
    kBox.GradientFill(&t.dc, "lines", a, b);
    EXPECT_LT(t.At(50, 40).g, 70);
    EXPECT_LT(t.At(50, 41).g, 70);
}

TEST(Fills, ShadesRowByRowOnThePort) {
    TestPort port;
    kBox.PlainGradient(kRed, kBlue);
    EXPECT_EQ(port.At(10, 10), kRedPixel); // exactly the first colour
    // Row 69 is step 59 of 60, so 255 / 60 = 4.25 of red is left, stored as 4.
    EXPECT_EQ(port.At(50, 69).r, 4);       // one step short of the second: 1/60 of red
    EXPECT_EQ(port.At(50, 40), (RGBA8{128, 0, 128, 255})); // halves round up
    EXPECT_EQ(port.At(89, 40), port.At(10, 40));

    TestPort one;
    // With a height of one, the single row is step 0 and takes the first colour.
    SRect(0, 0, 10, 1).PlainGradient(kRed, kBlue);
    EXPECT_EQ(one.At(5, 0), kRedPixel);
    EXPECT_EQ(one.At(5, 1), kWhite);

    TestPort cylinder;
    kBox.CylinderGradient(kRed, kBlue);
    EXPECT_EQ(cylinder.At(50, 10), kRedPixel);
    EXPECT_GE(cylinder.At(50, 40).b, 254); // mid-height
    EXPECT_GT(cylinder.At(50, 69).r, 0);   // back toward the first
}

TEST(Fills, DrawsDiagonalsInsideTheRectangleOnly) {
    TestPort port;
    {
        // The saved clip comes back when this block closes. That has to happen before the Paint
        // further down, which draws at (0, 0), outside kBox.
        StClipRgnState keep;
        kBox.DiagonalGradient(kRed, kBlue);
    }
    EXPECT_EQ(port.At(10, 10), kRedPixel);
    EXPECT_GT(port.At(89, 69).b, 240);
    EXPECT_LT(port.At(89, 69).r, 16);
    EXPECT_EQ(port.At(9, 12), kWhite);
    EXPECT_EQ(port.At(12, 9), kWhite);
    EXPECT_EQ(port.At(91, 40), kWhite);
    // The clip was only for the fill.
    SRect(0, 0, 5, 5).Paint();
    EXPECT_NE(port.At(0, 0), kWhite);

    // A rectangle as wide as it is tall the wrong way round has no diagonal to step along.
    TestPort inverted;
    // The width is 30 - 40 = -10 and the height 20 - 10 = 10, so the two add up to 0.
    SRect(40, 10, 30, 20).DiagonalGradient(kRed, kBlue);
    EXPECT_TRUE(Untouched(inverted));
}

TEST(Fills, ShadesOnAFractionalContext) {
    TestContext plain;
    kBox.PlainGradient(&plain.dc, kRed, kBlue);
    EXPECT_GT(plain.At(50, 10).r, 250);
    EXPECT_GT(plain.At(50, 69).b, 250);
    EXPECT_EQ(plain.At(50, 9), kWhite);
    EXPECT_EQ(plain.At(50, 70), kWhite);

    TestContext diagonal;
    kBox.DiagonalGradient(&diagonal.dc, kRed, kBlue);
    EXPECT_GT(diagonal.At(10, 10).r, 250);
    EXPECT_GT(diagonal.At(89, 69).b, 250);
    // The pixel's centre (50.5, 40.5), projected on the corner-to-corner line, lies (40.5 * 80 +
    // 30.5 * 60) / 10000 = 0.507 of the way along, which leaves 255 * 0.493, about 126, of red.
    EXPECT_NEAR(diagonal.At(50, 40).r, 126, 6); // half-way along the diagonal

    TestContext cylinder;
    kBox.CylinderGradient(&cylinder.dc, kRed, kBlue);
    EXPECT_GT(cylinder.At(50, 10).r, 240);
    EXPECT_GT(cylinder.At(50, 39).b, 240);
    EXPECT_GT(cylinder.At(50, 69).r, 240);

    TestContext radial;
    // The centre works out as (10 + 80 / 4, 10 + 60 / 4) = (30, 25).
    kBox.RadialGradient(&radial.dc, kRed, kBlue);
    // Centred a quarter of the way in from the top left.
    EXPECT_GT(radial.At(30, 25).r, 250);
    EXPECT_GT(radial.At(89, 69).b, 200);

    TestContext flat;
    // Top and bottom are both 10, so there is no height to shade and the row at 10 stays white.
    SRect(10, 10, 90, 10).PlainGradient(&flat.dc, kRed, kBlue);
    EXPECT_EQ(flat.At(50, 10), kWhite);
}

TEST(Fills, PaintsTransparentlyOnThePortAtTheFirstColoursAlpha) {
    TestPort port;
    PColor half = kRed;
    half.SetAlpha(0.5);
    QuickdrawDC qd;
    // Black is set so that the result shows which colour was used: half black over white gives
    // three equal channels near 128, while half red would keep red at 255.
    PColor::Black().Foreground();
    kBox.PaintTransparent(&qd, "gradient", half, kBlue);
    // The foreground, not the colours of the kind, blended at the alpha.
    EXPECT_NEAR(port.At(50, 40).r, 128, 1);
    EXPECT_EQ(port.At(50, 40).r, port.At(50, 40).b);
    EXPECT_EQ(port.port.pen.pnMode, blend); // left for the caller
    EXPECT_EQ(port.port.opColor.red, 0xFFFF);

    TestContext t;
    // On a context the kind's own colour is painted, so solid red arrives unchanged at full alpha.
    kBox.PaintTransparent(&t.dc, "solid", kRed, kBlue);
    EXPECT_EQ(t.At(50, 40), kRedPixel);
}

TEST(Fills, BevelsLightAboveAndDarkBelow) {
    TestPort port;
    PColor::Black().Foreground();
    PenSize(3, 3);
    const PColor grey(0x8000, 0x8000, 0x8000);
    // The expected tint is made by the same Lighter call and read from a one-pixel fill on a port
    // of its own. The Bevel below needs the outer port to be current again once this lambda has
    // returned.
    const RGBA8 light = [] {
        TestPort p;
        SRect(0, 0, 1, 1).Fill(PColor(0x8000, 0x8000, 0x8000).Lighter(1));
        return p.At(0, 0);
    }();
    const RGBA8 dark = [] {
        TestPort p;
        SRect(0, 0, 1, 1).Fill(PColor(0x8000, 0x8000, 0x8000).Darker(1));
        return p.At(0, 0);
    }();
    const SRect r(10, 10, 30, 30);
    PenSize(1, 1);
    r.Bevel(grey, 1);
    // Left and top take the lighter tint, right and bottom the darker. The far sides lie at 29
    // because 30 is already outside, and the middle is not filled.
    EXPECT_EQ(port.At(10, 20), light);
    EXPECT_EQ(port.At(20, 10), light);
    EXPECT_EQ(port.At(29, 20), dark);
    EXPECT_EQ(port.At(20, 29), dark);
    EXPECT_EQ(port.At(20, 20), kWhite);
    EXPECT_EQ(port.port.foreColor.red, 0); // put back

    TestPort empty;
    // Left equals right, so there is no width and no edge may be drawn.
    SRect(10, 10, 10, 30).Bevel(grey, 1);
    EXPECT_TRUE(Untouched(empty));
}
