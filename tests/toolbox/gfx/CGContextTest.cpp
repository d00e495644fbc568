#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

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
