#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/CGShading.h"
#include "toolbox/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

using toolbox::RGBA8;

namespace {

constexpr int kSize = 40;

// A context with a two-colour background, so translucent drawing shows what it lets through.
CGContext* Backdrop() {
    CGContext* cg = CGContext::CreateBitmap(kSize, kSize);
    cg->SetRGBFillColor(0.2f, 0.6f, 0.9f, 1);
    cg->FillRect(CGRect{{0, 0}, {kSize, kSize}});
    cg->SetRGBFillColor(0.9f, 0.8f, 0.1f, 0.7f);
    cg->FillRect(CGRect{{0, 0}, {kSize / 2, kSize}});
    return cg;
}

// A closed figure that crosses itself, so a stroke or fill meets the same pixels twice.
const CGPoint kCrossing[] = {{4, 4}, {36, 30}, {36, 6}, {4, 34}};

void AddCrossing(CGContext* cg) {
    cg->BeginPath();
    for (const CGPoint& p : kCrossing)
        cg->AddLineToPoint(p.x, p.y);
    cg->ClosePath();
}

void AddCrossing(cairo_t* cr) {
    for (const CGPoint& p : kCrossing)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// The largest difference in any channel of any pixel.
int Difference(const toolbox::Canvas& a, const toolbox::Canvas& b) {
    int most = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const RGBA8 p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            for (const int d : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a})
                most = std::max(most, std::abs(d));
        }
    return most;
}

} // namespace

// A fill or stroke at an alpha is drawn straight onto the context; it must come out as the
// drawing composited alone and painted at that alpha does: the same where the path covers a
// pixel wholly, and within the group's own 8-bit rounding along the smoothed edges.
TEST(CGContext, DrawsTranslucentPathsAsTheirCompositeAtTheAlpha) {
    for (const bool stroked : {false, true}) {
        SCOPED_TRACE(stroked ? "stroke" : "fill");
        CGContext* direct = Backdrop();
        CGContext* composite = Backdrop();
        for (CGContext* cg : {direct, composite}) {
            cg->SetAlpha(0.6f);
            cg->SetLineWidth(5);
            cg->SetRGBFillColor(0.8f, 0.1f, 0.3f, 0.9f);
            cg->SetRGBStrokeColor(0.1f, 0.7f, 0.2f, 0.8f);
        }
        AddCrossing(direct);
        stroked ? direct->StrokePath() : direct->FillPath();
        composite->Render([&](cairo_t* cr) { // always through a group when translucent
            AddCrossing(cr);
            if (stroked) {
                cairo_set_source_rgba(cr, 0.1, 0.7, 0.2, 0.8);
                cairo_stroke(cr);
            } else {
                cairo_set_source_rgba(cr, 0.8, 0.1, 0.3, 0.9);
                cairo_fill(cr);
            }
        });
        EXPECT_LE(Difference(direct->GetCanvas(), composite->GetCanvas()), 2);
        // Inside the stroke where the lines cross; inside the fill's left half.
        const int x = stroked ? 21 : 10, y = stroked ? 22 : 20;
        EXPECT_EQ(direct->GetCanvas().PixelAt(x, y), composite->GetCanvas().PixelAt(x, y));
        // Something was drawn.
        CGContext* untouched = Backdrop();
        EXPECT_GT(Difference(direct->GetCanvas(), untouched->GetCanvas()), 50);
        CGContextRelease(untouched);
        CGContextRelease(direct);
        CGContextRelease(composite);
    }
}

namespace {

// Red rises and falls back, green follows a curve, blue rises straight, alpha stays whole.
void Ramp(void*, const CGFloat* in, CGFloat* out) {
    const CGFloat t = in[0];
    out[0] = 1 - std::abs(2 * t - 1);
    out[1] = CGFloat(0.5 + 0.5 * std::sin(6.0 * t));
    out[2] = t;
    out[3] = 1;
}

} // namespace

// A shading keeps only the stops its ramp needs, and is drawn as with a stop at every one of
// 256 samples to within a level of each channel: bends and curves keep their stops.
TEST(CGContext, AShadingDrawsAsItsFunctionSampledAtEveryLevel) {
    const CGFloat domain[] = {0, 1};
    const CGFloat range[] = {0, 1, 0, 1, 0, 1, 0, 1};
    const CGFunctionCallbacks callbacks{0, &Ramp, nullptr};
    CGFunction* function = CGFunctionCreate(nullptr, 1, domain, 4, range, &callbacks);
    CGShading* shading =
        CGShadingCreateAxial(nullptr, CGPoint{0, 0}, CGPoint{kSize, 0}, function, true, true);
    CGContext* drawn = CGContext::CreateBitmap(kSize, kSize);
    drawn->DrawShading(shading);
    CGContext* sampled = CGContext::CreateBitmap(kSize, kSize);
    sampled->Render([](cairo_t* cr) {
        cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, kSize, 0);
        for (int i = 0; i < 256; ++i) {
            const CGFloat t = CGFloat(i) / 255;
            CGFloat c[4];
            Ramp(nullptr, &t, c);
            cairo_pattern_add_color_stop_rgba(pattern, t, c[0], c[1], c[2], c[3]);
        }
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
        cairo_pattern_destroy(pattern);
    });
    EXPECT_LE(Difference(drawn->GetCanvas(), sampled->GetCanvas()), 1);
    // Without the bend's stop red would come out flat at its middle.
    EXPECT_GE(drawn->GetCanvas().PixelAt(kSize / 2, 5).r, 240);
    CGContextRelease(drawn);
    CGContextRelease(sampled);
    CGShadingRelease(shading);
    CGFunctionRelease(function);
}

namespace {

// A shadowed figure on a white ground: the crossing figure or a square of the same bounds.
CGContext* Shadowed(bool crossing) {
    CGContext* cg = CGContext::CreateBitmap(kSize, kSize);
    cg->SetRGBFillColor(1, 1, 1, 1);
    cg->FillRect(CGRect{{0, 0}, {kSize, kSize}});
    const CGFloat black[4] = {0, 0, 0, 0.6f};
    cg->SetShadowWithColor(CGSize{2, -2}, 6, black);
    cg->SetRGBFillColor(0.8f, 0.1f, 0.3f, 1);
    if (crossing) {
        AddCrossing(cg);
        cg->FillPath();
    } else {
        cg->FillRect(CGRect{{4, 4}, {32, 30}});
    }
    return cg;
}

} // namespace

// Shadows of one size come from what each drawing covers: a figure shadowed after a square of
// the same size casts its own shadow, as it does drawn first, and drawn again it casts the same.
TEST(CGContext, AShadowIsBlurredFromWhatItsDrawingCovers) {
    CGContext* alone = nullptr;
    // A thread of its own has seen no shadow before.
    std::thread([&] { alone = Shadowed(true); }).join();
    CGContext* square = Shadowed(false);
    CGContext* after = Shadowed(true);
    CGContext* again = Shadowed(true);
    EXPECT_EQ(Difference(after->GetCanvas(), alone->GetCanvas()), 0);
    EXPECT_EQ(Difference(again->GetCanvas(), alone->GetCanvas()), 0);
    EXPECT_GT(Difference(square->GetCanvas(), alone->GetCanvas()), 50);
    for (CGContext* cg : {alone, square, after, again})
        CGContextRelease(cg);
}
