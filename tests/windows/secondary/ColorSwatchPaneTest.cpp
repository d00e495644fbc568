// The colour swatch pane: where its ten swatches lie for a width and a height, what each is
// named and coloured, how it draws on a real port, which presses drag a swatch away, and what
// the drag carries: the colour's name, sender-only, under an image of the colour.

#include "windows/secondary/ColorSwatchPane.h"
#include "document/Colors.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LDragTask.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using toolbox::HeadlessDisplay;
using toolbox::RGBA8;

constexpr RGBColor kRed{0xFFFF, 0, 0};

RGBA8 Bytes(const PColor& c) {
    const RGBColor rgb = c.GetRGBColor();
    return RGBA8{UInt8(rgb.red >> 8), UInt8(rgb.green >> 8), UInt8(rgb.blue >> 8), 255};
}

// A window at (40, 40) on the screen holding a swatch pane at (20, 10) in its port.
struct SwatchWindow : ::testing::Test {
    std::unique_ptr<LWindow> window;
    ColorSwatchPane* pane = nullptr;
    Larch larch{nullptr};

    void SetUp() override {
        toolbox::Clock::Freeze(50000, 0);
        HeadlessDisplay::Get().Reset();
        larch.GetColorTable()->Add("red", PColor(kRed));
        Make(124, 24);
    }
    void TearDown() override {
        HeadlessDisplay::Get().Reset();
        toolbox::Clock::Thaw();
    }
    void Make(SInt16 width, SInt16 height) {
        window = std::make_unique<LWindow>(1, "w", Rect{40, 40, 140, 240}, nullptr);
        pane = static_cast<ColorSwatchPane*>(window->AddSubPane(std::make_unique<ColorSwatchPane>(
            7, Rect{10, 20, SInt16(10 + height), SInt16(20 + width)})));
        window->Show();
    }
    RGBA8 At(int x, int y) const { return window->GetMacPort()->GetCanvas()->PixelAt(x, y); }
    void Redraw() {
        window->InvalPortRect(Rect{0, 0, 100, 200});
        window->UpdatePort();
    }
    // The swatch's middle in the port.
    Point Middle(int i) const {
        const SRect r = pane->GetSwatchRect(i);
        return Point{SInt16((r.Top() + r.Bottom()) / 2), SInt16((r.Left() + r.Right()) / 2)};
    }
    static Point Global(Point port) { return Point{SInt16(port.v + 40), SInt16(port.h + 40)}; }

    // A press on the port point; the hand then follows the steps (ticks after the press,
    // pixels to the right of it, the button still down).
    struct Step {
        UInt32 after;
        SInt16 right;
        bool down;
    };
    void Press(Point at, const std::vector<Step>& steps) {
        toolbox::Clock::Advance(100); // no double click with the press before
        const UInt32 now = toolbox::Clock::Ticks();
        std::vector<HeadlessDisplay::MouseStep> script{{now, Global(at), true}};
        for (const Step& s : steps)
            script.push_back({now + s.after, Global(Point{at.v, SInt16(at.h + s.right)}), s.down});
        HeadlessDisplay::Get().ScriptMouse(script);
        SMouseDownEvent press;
        press.whereLocal = press.wherePort = at;
        press.macEvent.what = mouseDown;
        press.macEvent.where = Global(at);
        press.macEvent.when = now;
        pane->FocusDraw();
        pane->Click(press);
    }
    void Drag(int swatch) { Press(Middle(swatch), {{1, 6, true}}); }
};

TEST_F(SwatchWindow, SwatchesLieWhereTheWidthAndHeightPutThem) {
    struct Case {
        SInt16 width, height;
        int swatch;
        SRect expected; // from the frame's top left
    };
    const Case cases[] = {
        {124, 24, 0, SRect(3, 7, 13, 17)},
        {124, 24, 9, SRect(120, 7, 130, 17)}, // past the right edge; drawing stops at it
        {124, 10, 3, SRect(42, 0, 52, 10)},
        {124, 6, 3, SRect(42, 0, 52, 10)},  // taller than the pane: the top stays at 0
        {125, 17, 1, SRect(16, 3, 26, 13)}, // (17 - 10) / 2 rounds toward zero
        {44, 20, 2, SRect(13, 9, 15, 11)},
    };
    for (const Case& k : cases) {
        Make(k.width, k.height);
        const SRect r = pane->GetSwatchRect(k.swatch);
        EXPECT_EQ(SRect(r.Left() - 20, r.Top() - 10, r.Right() - 20, r.Bottom() - 10), k.expected)
            << k.width << "x" << k.height << " swatch " << k.swatch;
    }
    EXPECT_EQ(ColorSwatchPane::SwatchSize(124), 10);
    EXPECT_LT(ColorSwatchPane::SwatchSize(33), 1);
    EXPECT_EQ(ColorSwatchPane::SwatchSize(34), 1);
}

TEST_F(SwatchWindow, FindsTheSwatchUnderAPointAndNoneOnTheGaps) {
    Make(124, 24);
    struct Case {
        SInt16 h, v; // from the frame's top left
        int swatch;
    };
    for (const Case& k : std::vector<Case>{{3, 7, 0},
                                           {12, 16, 0},
                                           {13, 10, -1}, // a swatch's right edge is outside it
                                           {14, 10, -1},
                                           {16, 10, 1},
                                           {0, 10, -1},
                                           {5, 6, -1},
                                           {5, 17, -1},
                                           {121, 10, 9},
                                           {131, 10, -1}})
        EXPECT_EQ(pane->FindSwatch(Point{SInt16(10 + k.v), SInt16(20 + k.h)}), k.swatch)
            << k.h << "," << k.v;
}

TEST_F(SwatchWindow, NamesAndColoursEachSwatchFromTheDocumentsTable) {
    const std::vector<std::string> prefixes{"darkest ", "darker ",  "dark ",     "",
                                            "light ",   "lighter ", "lightest ", "warmer ",
                                            "cooler ",  "muted "};
    EXPECT_FALSE(pane->HasValue());
    pane->For("red", &larch);
    ASSERT_TRUE(pane->HasValue());
    for (int i = 0; i < ColorSwatchPane::kSwatches; ++i) {
        EXPECT_EQ(pane->GetPrefix(i), prefixes[std::size_t(i)]);
        EXPECT_EQ(pane->GetColorName(i), prefixes[std::size_t(i)] + "red");
        EXPECT_EQ(Bytes(pane->GetColor(i)),
                  Bytes(larch.GetColorTable()->Get(prefixes[std::size_t(i)] + "red")));
    }
    EXPECT_EQ(Bytes(pane->GetColor(3)), Bytes(PColor(kRed)));
    EXPECT_NE(Bytes(pane->GetColor(1)), Bytes(pane->GetColor(5)));

    // A document without a colour table: grey 2 for every swatch.
    Hypertext plain(nullptr);
    pane->For("red", &plain);
    EXPECT_EQ(Bytes(pane->GetColor(0)), Bytes(PColor::Gray(2)));
    EXPECT_EQ(Bytes(pane->GetColor(3)), Bytes(PColor::Gray(2)));
    pane->For("", &larch);
    EXPECT_FALSE(pane->HasValue());
}

TEST_F(SwatchWindow, DrawsTheSwatchesOverADarkBandAndStopsAtItsFrame) {
    Redraw();
    // No colour yet: the frame and a white inside.
    EXPECT_EQ(At(20, 10), (RGBA8{0, 0, 0, 255}));
    EXPECT_EQ(At(40, 30), (RGBA8{255, 255, 255, 255}));
    pane->For("red", &larch);
    Redraw();
    for (int i = 0; i < ColorSwatchPane::kSwatches - 1; ++i) {
        const Point m = Middle(i);
        EXPECT_EQ(At(m.h, m.v), Bytes(pane->GetColor(i))) << i;
    }
    // A gap: light above the middle, the dark band below.
    const SRect gap = pane->GetSwatchRect(1);
    EXPECT_EQ(At(gap.Left() - 2, 14), (RGBA8{255, 255, 255, 255}));
    EXPECT_EQ(At(gap.Left() - 2, 30), (RGBA8{0, 0, 0, 255}));
    // Swatch 9 passes the right edge: its part inside shows, nothing outside the pane.
    EXPECT_EQ(At(142, 22), Bytes(pane->GetColor(9)));
    EXPECT_EQ(At(143, 22), (RGBA8{0, 0, 0, 255})); // the frame
    EXPECT_EQ(At(146, 22), (RGBA8{255, 255, 255, 255}));

    // Too narrow for swatches: the plain colour fills the inside.
    Make(33, 24);
    pane->For("red", &larch);
    Redraw();
    EXPECT_EQ(At(21, 11), Bytes(PColor(kRed)));
    EXPECT_EQ(At(51, 32), Bytes(PColor(kRed)));
    EXPECT_EQ(At(20, 10), (RGBA8{0, 0, 0, 255}));
}

TEST_F(SwatchWindow, OnlyAPressThatMovesOffTheSwatchInTimeDragsIt) {
    pane->For("red", &larch);
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool drags;
    };
    const std::vector<Case> cases{
        {"moved 5 pixels", {{1, 5, true}}, true},
        {"moved 5 pixels just before the time is up", {{29, 5, true}}, true},
        {"within the square", {{1, 3, true}}, false},
        {"moved after 30 ticks", {{1, 3, true}, {40, 10, true}}, false},
        {"let go", {{1, 0, false}, {2, 10, false}}, false},
    };
    for (const Case& k : cases) {
        HeadlessDisplay::Get().Reset();
        Press(Middle(2), k.steps);
        EXPECT_EQ(HeadlessDisplay::Get().Drags().size(), k.drags ? 1u : 0u) << k.what;
    }
    // A press on a gap, or on a pane with no colour, drags nothing.
    HeadlessDisplay::Get().Reset();
    const SRect one = pane->GetSwatchRect(1);
    Press(Point{SInt16(one.Top() + 2), SInt16(one.Left() - 1)}, {{1, 6, true}});
    pane->For("", &larch);
    Drag(2);
    EXPECT_TRUE(HeadlessDisplay::Get().Drags().empty());
}

TEST_F(SwatchWindow, ADragCarriesTheSwatchsNameUnderAnImageOfItsColour) {
    pane->For("red", &larch);
    std::vector<std::string> received;
    HeadlessDisplay::Get().OnDrag([&](const auto& request) {
        toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(request);
        received.push_back(ColorDrag(::Drag(&drag, 1)).Get());
        return HeadlessDisplay::DragOutcome{true, false};
    });
    Drag(1);
    Drag(3);
    EXPECT_EQ(received, (std::vector<std::string>{"darker red", "red"}));

    const auto& drags = HeadlessDisplay::Get().Drags();
    ASSERT_EQ(drags.size(), 2u);
    const auto& drag = drags[0];
    ASSERT_EQ(drag.items.size(), 1u);
    EXPECT_EQ(drag.items[0].flavor, kColorFlavor);
    EXPECT_EQ(drag.items[0].data, "darker red"); // no terminator
    EXPECT_TRUE(drag.items[0].senderOnly);
    // The outline: the swatch on the screen, one pixel larger all round.
    const SRect swatch = pane->GetSwatchRect(1);
    EXPECT_EQ(drag.outline.left, swatch.Left() + 40 - 1);
    EXPECT_EQ(drag.outline.top, swatch.Top() + 40 - 1);
    EXPECT_EQ(drag.outline.right, swatch.Right() + 40 + 1);
    EXPECT_EQ(drag.outline.bottom, swatch.Bottom() + 40 + 1);
    // The image: the swatch's size in its colour, 20 pixels left of the swatch.
    ASSERT_TRUE(drag.image.has_value());
    EXPECT_EQ(drag.image->width, swatch.Width());
    EXPECT_EQ(drag.image->height, swatch.Height());
    const RGBA8 colour = Bytes(pane->GetColor(1));
    const UInt32 pixel = drag.image->pixels[0];
    EXPECT_EQ((RGBA8{UInt8(pixel >> 16), UInt8(pixel >> 8), UInt8(pixel), UInt8(pixel >> 24)}),
              colour);
    EXPECT_EQ(drag.outline.left - drag.image->offset.h, swatch.Left() + 40 - 20);
    EXPECT_EQ(drag.outline.top - drag.image->offset.v, swatch.Top() + 40);
    // Small swatches go under the darker image.
    EXPECT_EQ(drag.image->opacity, LDragTask::Opacity(kDragDarkerTranslucency));
}

TEST_F(SwatchWindow, WideSwatchesGoUnderTheDarkImage) {
    Make(400, 60); // swatches of 37 pixels
    pane->For("red", &larch);
    Drag(0);
    ASSERT_EQ(HeadlessDisplay::Get().Drags().size(), 1u);
    const auto& image = HeadlessDisplay::Get().Drags()[0].image;
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 37);
    EXPECT_EQ(image->opacity, LDragTask::Opacity(kDragDarkTranslucency));
}

} // namespace
