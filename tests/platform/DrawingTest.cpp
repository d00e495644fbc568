/*
 * Tests drawing by reading back pixels and the recorded state of the context. Shapes and colours
 * are handed one of two kinds of drawing context: QuickdrawDC works on the current port, while
 * QuartzDC works on a CGContext, either obtained for a pane, with y growing downwards from the
 * top, or wrapped as it is. The same rectangle can therefore land on different rows, and a frame's
 * pen lies inside the edge on one kind and astride it on the other. Scoped helpers restore state
 * or delete contexts, and the last tests cover picture blocks.
 */
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/SLine.h"
#include "platform/SRect.h"
#include "platform/StDC.h"
#include "support/TestPort.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <vector>

using toolbox::RGBA8;

namespace {

const RGBA8 kRed{255, 0, 0, 255};
const RGBA8 kBlue{0, 0, 255, 255};

bool IsWhite(RGBA8 p) { return p == TestPort::kWhite; }

// A window of 100 by 80 at (200, 100) with a pane over the whole of it.
struct WindowWithPane {
    // Rect takes top, left, bottom, right: 180 - 100 is the height of 80 and 300 - 200 the width
    // of 100.
    WindowWithPane() : window(1, "w", Rect{100, 200, 180, 300}, nullptr) {
        pane = window.AddSubPane(std::make_unique<LPane>(1, Rect{0, 0, 80, 100}));
        window.GetMacPort(); // made white
    }
    RGBA8 At(int x, int y) { return window.GetMacPort()->GetCanvas()->PixelAt(x, y); }
    LWindow window;
    // Owned by the window, so it is valid only as long as the window is.
    LPane* pane;
};

} // namespace

TEST(Drawing, FillsAndFramesOnThePortPixelExactly) {
    TestPort port;
    QuickdrawDC dc;
    // SRect takes left, top, right, bottom, and the last two are exclusive: the pixels are columns
    // 10 to 29 and rows 20 to 34.
    const SRect r(10, 20, 30, 35);
    r.Fill(&dc, PColor(0xFFFF, 0, 0), 1.0);
    PColor(0, 0, 0xFFFF).Foreground();
    r.Frame(&dc);
    EXPECT_EQ(port.At(10, 20), kBlue);
    EXPECT_EQ(port.At(29, 34), kBlue); // the pen hangs inside the frame
    EXPECT_EQ(port.At(11, 21), kRed);
    EXPECT_EQ(port.At(28, 33), kRed);
    EXPECT_TRUE(IsWhite(port.At(30, 25)));
    EXPECT_TRUE(IsWhite(port.At(20, 35)));
    EXPECT_TRUE(IsWhite(port.At(9, 25)));

    // The pen is 3 wide and 2 high. From the corner (50, 10) the left side covers columns 50 to 52
    // and the top covers rows 10 and 11, so column 53 and row 12 stay white.
    PenSize(3, 2);
    SRect(50, 10, 70, 30).Frame();
    EXPECT_EQ(port.At(52, 20), kBlue);
    EXPECT_TRUE(IsWhite(port.At(53, 20)));
    EXPECT_EQ(port.At(60, 11), kBlue);
    EXPECT_TRUE(IsWhite(port.At(60, 12)));
}

TEST(Drawing, FillsAndFramesOnAFlippedContextFromTheTop) {
    WindowWithPane w;
    {
        QuartzDC dc(w.pane);
        ASSERT_NE(dc.GetCG(), nullptr);
        // The height of the window, which the flip needs to put y 0 at the top.
        EXPECT_EQ(dc.YOffset(), 80);
        const SRect r(10, 5, 30, 25);
        r.Fill(&dc, PColor(0xFFFF, 0, 0), 1.0);
        PColor(0, 0, 0xFFFF).Stroke(&dc);
        dc.PenSize(2);
        SRect(40, 0, 60, 20).Frame(&dc);
    }
    // y = 0 is the top row of the window.
    EXPECT_EQ(w.At(10, 5).r, 255);
    EXPECT_EQ(w.At(29, 24).r, 255);
    EXPECT_TRUE(IsWhite(w.At(30, 24)));
    EXPECT_TRUE(IsWhite(w.At(20, 25)));
    EXPECT_TRUE(IsWhite(w.At(20, 4)));
    EXPECT_TRUE(IsWhite(w.At(20, 75)));
    // A frame of width 2 straddles the edge: one pixel each side.
    EXPECT_EQ(w.At(39, 10), kBlue);
    EXPECT_EQ(w.At(40, 10), kBlue);
    EXPECT_TRUE(IsWhite(w.At(41, 10)));
    EXPECT_TRUE(IsWhite(w.At(50, 10)));
}

TEST(Drawing, ClipsAPaneContextToThePane) {
    LWindow window(1, "w", Rect{0, 0, 50, 50}, nullptr);
    LPane* pane = window.AddSubPane(std::make_unique<LPane>(1, Rect{10, 10, 20, 20}));
    // The checks outside the pane rely on a known white background.
    window.GetMacPort()->GetCanvas()->Clear(TestPort::kWhite);
    {
        QuartzDC dc(pane);
        // Covers the whole window, so only the clip can keep the ink within columns and rows 10 to
        // 19.
        SRect(0, 0, 50, 50).Fill(&dc, PColor::Black(), 1.0);
    }
    auto* canvas = window.GetMacPort()->GetCanvas();
    EXPECT_EQ(canvas->PixelAt(10, 10), TestPort::kBlack);
    EXPECT_EQ(canvas->PixelAt(19, 19), TestPort::kBlack);
    EXPECT_TRUE(IsWhite(canvas->PixelAt(20, 20)));
    EXPECT_TRUE(IsWhite(canvas->PixelAt(9, 15)));
}

TEST(Drawing, LeavesAWrappedContextUnflipped) {
    CGContext* cg = CGContext::CreateBitmap(20, 20);
    {
        QuartzDC dc(cg);
        // In a context 20 high, y 0 to 5 from the bottom covers rows 15 to 19 counted from the
        // top: row 19 is filled and row 0 stays empty.
        SRect(0, 0, 20, 5).Fill(&dc, PColor::Black(), 1.0);
    }
    // The context's own space grows upwards from the bottom-left.
    EXPECT_EQ(cg->GetCanvas().PixelAt(10, 19).a, 255);
    EXPECT_EQ(cg->GetCanvas().PixelAt(10, 0).a, 0);
    EXPECT_EQ(cg->SaveDepth(), 0); // saved once, restored once
    // Wrapping does not take the context over: it is still readable after the QuartzDC has gone,
    // and its creator releases it.
    CGContextRelease(cg);
}

TEST(Drawing, BlendsThroughAlphaAndOpacity) {
    WindowWithPane w;
    {
        QuartzDC dc(w.pane);
        SRect(0, 0, 10, 10).Fill(&dc, PColor::Black(), 0.5);
        // The context's opacity multiplies the fill's own. Black at 0.25 over white leaves 255 *
        // 0.75, about 191; the half-weight fill before it leaves about 128.
        dc.Opacity(0.25);
        SRect(20, 0, 30, 10).Fill(&dc, PColor::Black(), 1.0);
    }
    EXPECT_NEAR(w.At(5, 5).r, 128, 2);
    EXPECT_NEAR(w.At(25, 5).r, 191, 2);

    TestPort port;
    QuickdrawDC qd;
    qd.Opacity(0.5);
    // Half of 65535 is 32767.5, cut to a whole number.
    EXPECT_EQ(port.port.opColor.red, 32767);
    EXPECT_EQ(port.port.pen.pnMode, blend);
    SRect(0, 0, 10, 10).Paint(&qd); // black at half weight
    EXPECT_NEAR(port.At(5, 5).r, 128, 1);
}

TEST(Drawing, DashesLeaveGaps) {
    WindowWithPane w;
    {
        QuartzDC dc(w.pane);
        dc.Antialias(false);
        dc.PenSize(1);
        PColor::Black().Stroke(&dc);
        dc.Dash(3.0);
        SLine(0, 10, 60, 10).Draw(&dc);
        // A dash length of 0 turns dashing off again, so the second line is solid.
        dc.Dash(0.0);
        SLine(0, 30, 60, 30).Draw(&dc);
    }
    // The line at y 10 covers the row below it when not anti-aliased: three on, three off.
    int row = -1;
    // A line of width 1 centred on y 10 lies half in row 9 and half in row 10, so either row is
    // accepted. The solid line, drawn 20 lower, must fall the same way.
    for (int y : {9, 10})
        if (w.At(1, y) == TestPort::kBlack)
            row = y;
    ASSERT_NE(row, -1);
    std::vector<bool> on;
    for (int x = 0; x < 12; ++x)
        on.push_back(w.At(x, row) == TestPort::kBlack);
    EXPECT_EQ(on, (std::vector<bool>{1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
    const int solidRow = row + 20;
    for (int x = 0; x < 60; ++x)
        ASSERT_EQ(w.At(x, solidRow), TestPort::kBlack) << x;
}

TEST(Drawing, CurvesLinksThroughTheirSampledPoints) {
    SLine line;
    // Point takes v before h, so the curve runs from (10, 10) to (90, 70) in x and y.
    line.Bezier(Point{10, 10}, Point{70, 90}, 0, 1, 20, 0);
    ASSERT_EQ(line.Count(), SLine::MAX_POINTS);
    {
        WindowWithPane w;
        QuartzDC dc(w.pane);
        dc.PenSize(2);
        PColor::Black().Stroke(&dc);
        line.DrawBezier(&dc, 0, 1, 0);
        for (int i = 0; i < line.Count(); i += 9) {
            const Point p = line[i];
            // A smooth curve may miss the rounded sample points by a fraction of a pixel, so dark
            // is enough here. On the port the line is drawn through those very points and each
            // must be black.
            EXPECT_LT(w.At(p.h, p.v).r, 160) << i << ": " << p.h << "," << p.v;
        }
        EXPECT_TRUE(IsWhite(w.At(80, 10)));
    }
    {
        TestPort port;
        QuickdrawDC qd;
        line.DrawBezier(&qd, 0, 1, 0); // the sampled polyline on the port
        for (int i = 0; i < line.Count(); ++i)
            EXPECT_EQ(port.At(line[i].h, line[i].v), TestPort::kBlack) << i;
    }
}

TEST(Drawing, CastsAVisibleShadow) {
    WindowWithPane w;
    {
        QuartzDC dc(w.pane);
        // The shadow's alpha is set to 0.333 whatever the colour's own alpha is; a later test
        // passes a colour with alpha 0.9 and gets the same.
        dc.Shadow(6, -6, 2, PColor::Black());
        const CGContext::Shadow& s = dc.GetCG()->GetShadow();
        EXPECT_FLOAT_EQ(s.rgba[3], 0.333f);
        SRect(10, 10, 30, 30).Fill(&dc, PColor(0xFFFF, 0, 0), 1.0);
        dc.NoShadow();
        EXPECT_EQ(dc.GetCG()->GetShadow().rgba[3], 0.0f);
        SRect(60, 10, 80, 30).Fill(&dc, PColor(0xFFFF, 0, 0), 1.0);
    }
    // Offset (6, -6) puts the shadow below and to the right in the flipped pane.
    EXPECT_LT(w.At(33, 33).g, 235);
    EXPECT_EQ(w.At(20, 20).r, 255);
    EXPECT_EQ(w.At(20, 20).g, 0);
    // Where a shadow of the second rectangle would fall, had NoShadow not come before it.
    EXPECT_TRUE(IsWhite(w.At(83, 33)));
}

TEST(Drawing, PassesShadowColoursOverSixtyFiveThousandFiveHundredThirtySix) {
    CGContext* cg = CGContext::CreateBitmap(4, 4);
    {
        QuartzDC dc(cg);
        PColor translucent = PColor::White();
        translucent.SetAlpha(0.9);
        dc.Shadow(1, 2, 3, translucent);
        const CGContext::Shadow& s = cg->GetShadow();
        // White's 65535 becomes about 0.999985, not 1. The gap is well beyond the few units in the
        // last place that EXPECT_FLOAT_EQ forgives, so dividing by 65535 would fail here.
        EXPECT_FLOAT_EQ(s.rgba[0], 65535.0f / 65536.0f);
        EXPECT_FLOAT_EQ(s.rgba[3], 0.333f);
        EXPECT_EQ(s.offset.width, 1);
        EXPECT_EQ(s.offset.height, 2);
        EXPECT_EQ(s.blur, 3);
    }
    CGContextRelease(cg);
}

TEST(Drawing, RecordsFontAndStrokeWithoutDrawing) {
    // The cast picks the constructor for a context; a bare nullptr would fit the one for a pane as
    // well.
    QuartzDC none(static_cast<CGContext*>(nullptr));
    none.SetFont("Geneva", 9.5);
    none.Stroke(PColor(1, 2, 3));
    none.SetYOffset(44);
    EXPECT_EQ(none.Font(), "Geneva");
    EXPECT_EQ(none.TextSize(), 9.5);
    EXPECT_EQ(none.GetStroke(), PColor(1, 2, 3));
    EXPECT_EQ(none.YOffset(), 44);
    EXPECT_TRUE(none.IsQuartz());
    EXPECT_EQ(none.CreateImage(), nullptr);
    SRect(0, 0, 5, 5).Fill(&none, PColor::Black(), 1.0); // nothing to draw on, no fault

    QuickdrawDC qd;
    EXPECT_EQ(qd.Font(), "");
    EXPECT_EQ(qd.TextSize(), 0.0);
    EXPECT_FALSE(qd.IsQuartz());
}

TEST(Drawing, TurnsTheFlipBackForTextBoxes) {
    WindowWithPane w;
    QuartzDC dc(w.pane);
    CGContext* cg = dc.GetCG();
    EXPECT_EQ(cg->UserToDevice({5, 0}).y, 0); // flipped: y 0 at the top
    // Only stores the number. It takes effect in ForTextBox, after which the device row is 50 - y:
    // y 0 lands on 50 and y 10 on 40.
    dc.SetYOffset(50);
    EXPECT_EQ(cg->UserToDevice({5, 0}).y, 0); // the transformation is not changed
    // Declared after dc and so destroyed before it, while the context still exists.
    StDrawingState state(&dc);
    dc.ForTextBox();
    // Back in the context's own orientation, shifted by the new offset.
    EXPECT_EQ(cg->UserToDevice({5, 0}).y, 50);
    EXPECT_EQ(cg->UserToDevice({5, 10}).y, 40);
}

TEST(Drawing, GivesAPaneWithoutAWindowItsHeightPlusSixteen) {
    TestPort port(60, 60);
    LPane pane(1, Rect{0, 0, 30, 40});
    QuartzDC dc(&pane);
    ASSERT_NE(dc.GetCG(), nullptr);
    // The pane's height of 30 plus 16.
    EXPECT_EQ(dc.YOffset(), 46);

    // Without a window the pane borrows the current port; with no port either, there is no context
    // to draw on.
    SetPort(nullptr);
    QuartzDC nothing(&pane);
    EXPECT_EQ(nothing.GetCG(), nullptr);
}

namespace {
struct CountedDC : QuickdrawDC {
    explicit CountedDC(int& deaths) : mDeaths(deaths) {}
    ~CountedDC() override { ++mDeaths; }
    // Refers to the test's counter, which must outlive each context.
    int& mDeaths;
};
} // namespace

TEST(Drawing, StDCDeletesEachContextOnce) {
    int deaths = 0;
    {
        StDC held(new CountedDC(deaths));
        // Assigning a new context deletes the held one at once. The second is deleted at the end
        // of the scope, which makes 2.
        held = new CountedDC(deaths);
        EXPECT_EQ(deaths, 1);
        held = held.Get(); // the same context again is kept, not deleted
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(held->IsQuickdraw());
    }
    EXPECT_EQ(deaths, 2);
}

TEST(Drawing, SwitchesPortTextSmoothingForAScope) {
    TestPort port;
    // 5 differs from both values that the scopes set, so it can only return if the old flags were
    // saved. Nested scopes undo in reverse order: 5, 7, 0, 7, 5.
    port.port.textFlags = 5;
    {
        StQDAntiAliasing on(true);
        EXPECT_EQ(port.port.textFlags, 7u);
        {
            StQDAntiAliasing off(false);
            EXPECT_EQ(port.port.textFlags, 0u);
        }
        EXPECT_EQ(port.port.textFlags, 7u);
    }
    EXPECT_EQ(port.port.textFlags, 5u);
}

TEST(Drawing, ErasesInTheBackgroundColourOnBothKinds) {
    TestPort port;
    PColor(0, 0xFFFF, 0).Background();
    QuickdrawDC qd;
    SRect(0, 0, 10, 10).Erase(&qd);
    EXPECT_EQ(port.At(5, 5), (RGBA8{0, 255, 0, 255}));
    // A pane without a window draws on the current port, flipped at its height plus 16:
    // its y 0 lands on row 80 - 36.
    LPane pane(1, Rect{0, 0, 20, 40});
    {
        QuartzDC dc(&pane);
        dc.Opacity(0.5);
        SRect(20, 0, 30, 10).Erase(&dc);
    }
    // The rectangle covers rows 44 to 53, so row 49 is inside and row 43 just above. Green at half
    // weight over white halves red to about 128 and leaves green at 255.
    EXPECT_NEAR(port.At(25, 49).r, 128, 1);
    EXPECT_EQ(port.At(25, 49).g, 255);
    EXPECT_TRUE(IsWhite(port.At(25, 43)));
}

namespace {

// A picture block: size, frame, then whatever data follows.
Handle MakePicture(Rect frame, const std::string& data) {
    // The first two bytes, the size, stay zero; the frame fills the other eight, each value high
    // byte first. The caller owns the handle returned at the end.
    std::string bytes(10, '\0');
    auto put = [&](int at, SInt16 v) {
        bytes[std::size_t(at)] = char((v >> 8) & 0xFF);
        bytes[std::size_t(at) + 1] = char(v & 0xFF);
    };
    put(2, frame.top);
    put(4, frame.left);
    put(6, frame.bottom);
    put(8, frame.right);
    return NewHandleFrom(bytes + data);
}

// Cairo hands over the PNG in pieces, so each call appends to the string passed as closure. A
// status other than success would stop the writing.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

TEST(Drawing, DrawsAnUndecodablePictureAsAFrameOfItsSize) {
    TestPort port;
    Handle pict = MakePicture(Rect{0, 0, 20, 30}, std::string("\x00\x11\x02\xff", 4));
    // The frame keeps the picture's own 30 by 20 pixels from the top-left corner, columns 10 to 39
    // and rows 10 to 29, and is not stretched to the 60 by 80 rectangle.
    SRect(10, 10, 90, 70).DrawPicture(pict);
    EXPECT_EQ(port.At(10, 10), TestPort::kBlack);
    EXPECT_EQ(port.At(39, 29), TestPort::kBlack); // 30 wide, 20 high
    EXPECT_TRUE(IsWhite(port.At(40, 29)));
    EXPECT_TRUE(IsWhite(port.At(20, 20)));
    DisposeHandle(pict);

    Handle stub = NewHandleFrom(std::string("\x00\x01", 2)); // too short to have a frame
    // Nothing is asserted: the call only has to return.
    SRect(10, 10, 90, 70).DrawPicture(stub);
    DisposeHandle(stub);
}

TEST(Drawing, DrawsAPictureImageScaledIntoTheRectangle) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(image, Append, &png);
    cairo_surface_destroy(image);

    TestPort port;
    // The image does not start right behind the header: eight other bytes come first, so it has to
    // be found within the data.
    Handle pict = MakePicture(Rect{0, 0, 2, 2}, std::string(8, '\0') + png);
    // Unlike the undecodable picture, this one is stretched: 2 by 2 pixels fill columns 10 to 49
    // and rows 10 to 29.
    SRect(10, 10, 50, 30).DrawPicture(pict);
    EXPECT_EQ(port.At(10, 10), kBlue);
    EXPECT_EQ(port.At(49, 29), kBlue);
    EXPECT_TRUE(IsWhite(port.At(50, 29)));
    DisposeHandle(pict);
}
