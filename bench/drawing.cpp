// Drawing 1,000 framed, filled, titled rectangles into a 1,000 by 700 surface, on each kind
// of drawing context.

#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/SFont.h"
#include "platform/SRect.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Times the same scene through two drawing interfaces. MakeBoxes builds the list before either
// timed loop, so making titles and colours is not measured. The Quartz run creates its drawing
// context anew in each iteration, so that cost is part of its time, while the QuickDraw run keeps
// one port and one context throughout and repeats only the font setup.
struct Box {
    SRect bounds;
    PColor fill;
    std::string title;
};

std::vector<Box> MakeBoxes() {
    std::vector<Box> boxes;
    for (int i = 0; i < 1000; ++i) {
        // The moduli keep each box inside the surface: x is at most 919 and y at most 649, so the
        // right edge reaches 999 and the bottom 689. Box 25 lands at x = 925 % 920 = 5, y = 1325 %
        // 650 = 25.
        const int x = (i * 37) % 920, y = (i * 53) % 650;
        boxes.push_back({SRect(x, y, x + 80, y + 40), PColor::HSV(i % 360, 40, 95),
                         "Note " + std::to_string(i)});
    }
    return boxes;
}

void QuartzTitledRectangles(benchmark::State& state) {
    const std::vector<Box> boxes = MakeBoxes();
    LWindow window(1, "bench", Rect{0, 0, 700, 1000}, nullptr);
    LPane* pane = window.AddSubPane(std::make_unique<LPane>(1, Rect{0, 0, 700, 1000}));
    SFont font;
    for (auto _ : state) {
        QuartzDC dc(pane);
        font.Use(&dc, 11);
        PColor::Black().Stroke(&dc);
        dc.PenSize(1);
        for (const Box& b : boxes) {
            b.bounds.Fill(&dc, b.fill, 1.0);
            b.bounds.Frame(&dc);
            // Quartz paints text in the fill colour by default, so black is set between the box's
            // own fill and its title.
            PColor::Black().Fill(&dc);
            dc.GetCG()->ShowTextAtPoint(CGFloat(b.bounds.Left() + 4), CGFloat(b.bounds.Top() + 15),
                                        b.title);
        }
    }
}
BENCHMARK(QuartzTitledRectangles)->Unit(benchmark::kMillisecond);

void QuickdrawTitledRectangles(benchmark::State& state) {
    const std::vector<Box> boxes = MakeBoxes();
    auto canvas = std::make_shared<toolbox::Canvas>(1000, 700);
    GrafPort port(canvas);
    // MoveTo and DrawText take no context argument and act on QuickDraw's current port, so the
    // saver has to outlive the loop.
    StGrafPortSaver saver(&port);
    QuickdrawDC dc;
    SFont font;
    for (auto _ : state) {
        font.Use(&dc, 11);
        for (const Box& b : boxes) {
            b.bounds.Fill(&dc, b.fill, 1.0);
            PColor::Black().Foreground();
            b.bounds.Frame(&dc);
            MoveTo(SInt16(b.bounds.Left() + 4), SInt16(b.bounds.Top() + 15));
            DrawText(b.title.data(), 0, SInt16(b.title.size()));
        }
    }
}
BENCHMARK(QuickdrawTitledRectangles)->Unit(benchmark::kMillisecond);

} // namespace
