/*
 * Exercises PColor as a value of three 16-bit channels and an alpha: reading and writing text, the
 * grey table, HSV both ways, mixing, comparing, setting context colours and asking the colour
 * picker. Most expectations turn on how a channel is widened, rounded or cut, so the exact last
 * bits matter. The picker test works through a headless display that is shared, and resets it
 * before and after use.
 */
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/gfx/CGColor.h"

#include <gtest/gtest.h>

namespace {
struct RGB {
    UInt16 r, g, b;
};
// Compares the channels and ignores alpha. Where alpha matters, the tests compare whole colours or
// call Alpha().
void ExpectChannels(const PColor& c, RGB e) {
    EXPECT_EQ(c.Red(), e.r);
    EXPECT_EQ(c.Green(), e.g);
    EXPECT_EQ(c.Blue(), e.b);
}
} // namespace

TEST(PColor, ReadsItsTextForms) {
    // Short hex digits and rgb() numbers fill just the high byte (f becomes 0xFF00), while a
    // six-digit pair is doubled into both bytes (12 becomes 0x1212). In rgb(), 257 is 0x101, and
    // losing its high bits leaves 1, so 0x0100.
    struct Case {
        const char* text;
        bool read;
        RGB expected; // the colour after reading into 1234/5678/9abc
    } cases[] = {
        {"#ffffff", true, {0xFFFF, 0xFFFF, 0xFFFF}},
        {"#fff", true, {0xFF00, 0xFF00, 0xFF00}},
        {"#f00", true, {0xFF00, 0, 0}},
        {"#ff0000", true, {0xFFFF, 0, 0}},
        {"#12 34 56", true, {0x1212, 0x3434, 0x5656}},
        {"#1z3456", true, {0x0101, 0x3434, 0x5656}}, // a pair takes its leading digits
        {"rgb(255,128,0)", true, {0xFF00, 0x8000, 0}},
        {"RGB(1,2,3)", true, {0x0100, 0x0200, 0x0300}},
        {"rgb(257, 2, 3)", true, {0x0100, 0x0200, 0x0300}}, // high bits lost
        {"hsv(0,100,100)", true, {0xFFFF, 0, 0}},
        {"HSV(120,100,100)", true, {0, 0xFFFF, 0}},
        {"transparent", true, {0x1234, 0x5678, 0x9ABC}},
        // Not read: the colour stays as it was.
        {"", false, {0x1234, 0x5678, 0x9ABC}},
        {"Rgb(1,2,3)", false, {0x1234, 0x5678, 0x9ABC}},
        {"red", false, {0x1234, 0x5678, 0x9ABC}},
        {"Transparent", false, {0x1234, 0x5678, 0x9ABC}},
        {"#ff", false, {0x1234, 0x5678, 0x9ABC}},
        {"#gg0000", false, {0x1234, 0x5678, 0x9ABC}},
        {"#fg0", false, {0x1234, 0x5678, 0x9ABC}},
        {"#", false, {0x1234, 0x5678, 0x9ABC}},
        {"rgb(", false, {0x1234, 0x5678, 0x9ABC}},
        {"rgb(1,2)", false, {0x1234, 0x5678, 0x9ABC}},
        {"rgb(1,,3)", false, {0x1234, 0x5678, 0x9ABC}},
        {"hsv(x,1,1)", false, {0x1234, 0x5678, 0x9ABC}},
    };
    for (const Case& c : cases) {
        // Starts from a recognisable colour so that a failed read can be seen to leave it alone.
        // "transparent" leaves it alone too, although it returns true.
        RGBColor out{0x1234, 0x5678, 0x9ABC};
        EXPECT_EQ(PColor::FromString(c.text, out), c.read) << c.text;
        ExpectChannels(PColor(out), c.expected);
    }
    // The constructor has no earlier colour to keep, so both unread text and "transparent" end up
    // white.
    ExpectChannels(PColor(std::string("red")), {0xFFFF, 0xFFFF, 0xFFFF});
    ExpectChannels(PColor(std::string("transparent")), {0xFFFF, 0xFFFF, 0xFFFF});
}

TEST(PColor, WritesHighBytesInLowerCase) {
    // "#fff" is held as 0xFF00 per channel, yet it is written as ff because the low byte is
    // dropped. In the same way 0x00FF comes out as 00 on the next line.
    EXPECT_EQ(PColor(std::string("#fff")).AsString(), "#ffffff");
    EXPECT_EQ(PColor::ToString(RGBColor{0xABCD, 0x0102, 0x00FF}), "#ab0100");
}

TEST(PColor, HasTheGreyAndTintTable) {
    // The table is not ordered by brightness: 13 is black, while 12 and 14 are dark greys. Indexes
    // 20 and -1 both give white.
    EXPECT_EQ(PColor::Gray(13), PColor::Black());
    ExpectChannels(PColor::Gray(12), {0x2222, 0x2222, 0x2222});
    ExpectChannels(PColor::Gray(14), {0x3333, 0x3333, 0x3333});
    ExpectChannels(PColor::Gray(16), {0xCCCC, 0xCCCC, 0xFFFF});
    ExpectChannels(PColor::Gray(19), {0x3333, 0x3333, 0x9999});
    EXPECT_EQ(PColor::Gray(20), PColor::White());
    EXPECT_EQ(PColor::Gray(-1), PColor::White());
}

TEST(PColor, ConvertsFromHSV) {
    // Hue wraps round the circle (-120 is 240, blue) and a value over 100 is held at 100. Half of
    // 0xFFFF is 32767.5 and rounds up to 0x8000. The huge hue checks that wrapping copes with
    // 1e300.
    struct Case {
        double h, s, v;
        RGB expected;
    } cases[] = {
        {0, 100, 100, {0xFFFF, 0, 0}},
        {360, 100, 100, {0xFFFF, 0, 0}},
        {-120, 100, 100, {0, 0, 0xFFFF}},
        {77, 0, 50, {0x8000, 0x8000, 0x8000}},
        {0, 100, 150, {0xFFFF, 0, 0}},
        {1e300, 0, 100, {0xFFFF, 0xFFFF, 0xFFFF}},
        {240, 50, 100, {0x8000, 0x8000, 0xFFFF}},
    };
    for (const Case& c : cases)
        ExpectChannels(PColor::HSV(c.h, c.s, c.v), c.expected);
}

TEST(PColor, ConvertsToHSVGivingGreysNoHue) {
    // A hue of -1 marks a colour without one. The value of 0x8000 is 32768 * 100 / 65535, slightly
    // over 50, so it is spelled out instead of written as 50.
    struct Case {
        PColor c;
        double h, s, v;
    } cases[] = {
        {PColor::Black(), -1, 0, 0},
        {PColor(0, 0xFFFF, 0), 120, 100, 100},
        {PColor(0x8000, 0x8000, 0x8000), -1, 0, 0x8000 * 100.0 / 65535},
        {PColor::White(), -1, 0, 100},
    };
    for (const Case& c : cases) {
        double h, s, v;
        c.c.ToHSV(h, s, v);
        EXPECT_DOUBLE_EQ(h, c.h);
        EXPECT_DOUBLE_EQ(s, c.s);
        EXPECT_DOUBLE_EQ(v, c.v);
    }
}

TEST(PColor, MixesFadesDarkensAndLightens) {
    const PColor black = PColor::Black(), white = PColor::White();
    // Mix rounds 32767.5 up to 0x8000, whereas Fade and Darken below cut it to 0x7FFF.
    ExpectChannels(black.Mix(white), {0x8000, 0x8000, 0x8000});
    PColor translucent(0x1000, 0x2000, 0x3000);
    translucent.SetAlpha(0.5);
    // A weight of 1.0 keeps the receiver's channels whole. The comparison includes alpha, so it
    // also shows that the mix came out opaque, not at 0.5.
    EXPECT_EQ(translucent.Mix(white, 1.0), PColor(0x1000, 0x2000, 0x3000));
    ExpectChannels(white.Fade(0.5), {0x7FFF, 0x7FFF, 0x7FFF});
    ExpectChannels(white.Darken(), {0x7FFF, 0x7FFF, 0x7FFF});

    PColor red(0xFFFF, 0, 0);
    red.SetAlpha(0.5);
    // Darker keeps the alpha of 0.5, while Lighter gives an opaque colour.
    const PColor darker = red.Darker(1);
    ExpectChannels(darker, {0x8000, 0, 0});
    EXPECT_EQ(darker.Alpha(), 0.5);
    const PColor lighter = red.Lighter(1);
    ExpectChannels(lighter, {0xFFFF, 0x8000, 0x8000});
    EXPECT_EQ(lighter.Alpha(), 1.0);
    // Half-way from 0x8000 to 0xFFFF is 49151.5, rounded up to 0xC000.
    ExpectChannels(PColor(0x8000, 0x8000, 0x8000).Lighter(1), {0xC000, 0xC000, 0xC000});
}

TEST(PColor, ComparesAlphaToo) {
    PColor a = PColor::White();
    PColor b = a;
    EXPECT_EQ(a, b);
    b.SetAlpha(0.99);
    EXPECT_NE(a, b);
    // An RGBColor carries no alpha, so assigning one makes the colour opaque again and the 0.99 is
    // gone.
    b = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    EXPECT_EQ(a, b);
}

TEST(PColor, SetsContextColoursOverSixtyFiveThousandFiveHundredThirtySix) {
    CGContext* cg = CGContext::CreateBitmap(4, 4);
    {
        QuartzDC dc(cg);
        PColor::White().Fill(&dc);
        // Context colours are divided by 65536, so white falls just short of 1. The CGColor
        // further down comes out at exactly 1.
        EXPECT_FLOAT_EQ(cg->FillColor()[0], 65535.0f / 65536.0f);
        EXPECT_FLOAT_EQ(cg->FillColor()[3], 1.0f);
        PColor grey(0x8000, 0x8000, 0x8000);
        grey.SetAlpha(0.25);
        grey.Stroke(&dc);
        EXPECT_FLOAT_EQ(cg->StrokeColor()[0], 0.5f);
        EXPECT_FLOAT_EQ(cg->StrokeColor()[3], 0.25f);
        EXPECT_EQ(dc.GetStroke(), grey);
        // The second argument replaces the colour's own alpha for this call.
        PColor::Black().Fill(&dc, 0.75);
        EXPECT_FLOAT_EQ(cg->FillColor()[3], 0.75f);
    }
    // The context is released here by the test, after the block has ended the QuartzDC that was
    // using it.
    CGContextRelease(cg);

    CGColor* colour = PColor::White().CreateCGColorRef();
    EXPECT_FLOAT_EQ(colour->GetComponents()[0], 1.0f);
    EXPECT_EQ(colour->GetColorSpace(), PColor::DefaultColorSpace());
    // The colour came from a Create call, so the caller has to release it.
    CGColorRelease(colour);
    EXPECT_FLOAT_EQ(PColor::White().AsATSURGBAlphaColor().red, 65535.0f / 65536.0f);
}

TEST(PColor, PicksThroughTheColourPicker) {
    auto& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    PColor start(0x1111, 0x2222, 0x3333);
    start.SetAlpha(0.5);
    // Cancelling returns the starting colour with its alpha of 0.5 intact. A picked colour,
    // checked next, comes back opaque.
    display.QueuePickedColor(std::nullopt); // cancelled
    EXPECT_EQ(start.Pick(), start);
    display.QueuePickedColor(RGBColor{1, 2, 3});
    EXPECT_EQ(start.Pick(), PColor(1, 2, 3));
    ASSERT_EQ(display.ShownPickers().size(), 2u);
    EXPECT_EQ(display.ShownPickers()[0].prompt, "Color:");
    EXPECT_EQ(display.ShownPickers()[0].initial.green, 0x2222);
    // With no starting colour to fall back on, a cancelled PickColor gives black.
    EXPECT_EQ(PColor::PickColor(), PColor::Black()); // none queued: cancelled
    display.Reset();
}
