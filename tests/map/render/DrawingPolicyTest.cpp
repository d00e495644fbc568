/*
 * Checks how a drawing policy sizes, colours and paints a note, from title measuring to fills,
 * bevels and the dog ear. Sizing tests script the text heights, so the results can be worked out
 * by hand. Painting tests read pixels back from contexts in memory, while small subclasses record
 * calls instead. The policy owns a context given to SetDC and outlives the local canvas under it,
 * which is why SetDC(nullptr) follows such drawing.
 */
#include "map/render/DrawingPolicy.h"
#include "app/Prefs.h"
#include "map/render/DrawingTestSupport.h"
#include "map/render/MapDrawingPolicy.h"
#include "map/render/RenderFixture.h"
#include "map/render/Shape.h"
#include "model/Value.h"
#include "platform/QuartzDC.h"
#include "support/TestContext.h"
#include "support/TestPort.h"
#include "support/TimeEnvironment.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/TextBox.h"

#include <gtest/gtest.h>

using toolbox::RGBA8;

namespace {

constexpr RGBA8 kWhitePixel = TestPort::kWhite;
constexpr RGBA8 kBlackPixel = TestPort::kBlack;

bool Near(RGBA8 a, RGBA8 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// PColor has 16 bits a channel and the high byte is the pixel's value, so 57685 becomes 225.
RGBA8 PixelOf(const PColor& c) {
    return RGBA8{UInt8(c.Red() >> 8), UInt8(c.Green() >> 8), UInt8(c.Blue() >> 8), 255};
}

// The note covers 72 by 36 pixels at 36 pixels a unit, which is 2 by 1 units. Members are built in
// the order they are declared, so note has to stand before info, which is placed from it.
struct Policies : RenderTest {
    TestPort port{200, 120};
    CNode* note = Make("A name");
    MeasuredPolicy policy;
    LayoutInfo* info = Place(note, 0, 0, 72, 36);

    Policies() {
        if (Prefs* prefs = larch.GetPreferences())
            prefs->mMapFont = "DejaVu Sans";
        // Without a border the title area is inset by 4 at the left and right only, which gives
        // the 64 pixels that the width test counts from.
        note->SetLong("Border", 0);
        info->scale = 36;
    }
};

// Counts what the base drawing hands to the body.
struct CountingPolicy : DrawingPolicy {
    mutable int bodies = 0;
    void DrawNode(const LayoutInfo*, const SRect&, unsigned char) const override { ++bodies; }
};

// The base title over the whole rectangle.
struct TitlePolicy : DrawingPolicy {
    bool selected = false;
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char) const override {
        DrawTitle(info, r, selected);
    }
};

// Right and bottom are exclusive, an empty rectangle answers true, and the tolerance of 40 lets
// slightly tinted pixels pass.
bool AllPixels(const TestContext& ctx, const SRect& r, RGBA8 pixel) {
    for (int y = r.Top(); y < r.Bottom(); ++y)
        for (int x = r.Left(); x < r.Right(); ++x)
            if (!Near(ctx.At(x, y), pixel, 40))
                return false;
    return true;
}

} // namespace

// Sizing to the title.

TEST_F(Policies, GetWidthForAnswersTheStoredWidthWhenItCannotMeasure) {
    struct Case {
        const char* what;
        int textSize;
        bool computes;
        SRect rect;
        double width;
    };
    // In each of the first three rows one condition rules out measuring. The scripted height of
    // 1000 never fits, so a policy that measured anyway would widen the note up to its limit
    // instead of returning the stored 2.0.
    const Case cases[] = {
        {"text size 0", 0, true, SRect(0, 0, 72, 36), 2.0},
        {"title lower than the text size", 12, true, SRect(0, 0, 72, 11), 2.0},
        {"no sizing", 12, false, SRect(0, 0, 72, 36), 2.0},
        {"already wider than 14", 12, true, SRect(0, 0, 72, 36), 20.0},
    };
    for (const Case& c : cases) {
        note->SetDouble("Width", c.width);
        policy.SetTextSize(c.textSize);
        policy.computes = c.computes;
        policy.measure = [](const std::string&, const SRect&) { return 1000; };
        EXPECT_EQ(policy.GetWidthFor(info, c.rect, 36), c.width) << c.what;
    }
}

TEST_F(Policies, GetWidthForWidensByHalfUnitsUntilTheNameFits) {
    note->SetDouble("Width", 2.0);
    // The title area starts 64 pixels wide (72 less 4 on each side) and grows by 18 a step.
    policy.measure = [](const std::string& text, const SRect& r) {
        return text == "i" || r.Width() >= 64 + 3 * 18 ? 10 : 40;
    };
    // The name fits once it needs the same height as "i". That takes 64 + 54 = 118 pixels, three
    // steps of half a unit, so 2.0 becomes 3.5.
    EXPECT_EQ(policy.GetWidthFor(info, info->rect, 36), 3.5);

    policy.measure = [](const std::string& text, const SRect&) { return text == "i" ? 10 : 999; };
    // A name that never fits stops the search at the first half step past 14.
    EXPECT_EQ(policy.GetWidthFor(info, info->rect, 36), 14.5);
    // However far below nothing the stored width lies, the steps start from nothing.
    note->SetDouble("Width", -1e12);
    policy.measured = 0;
    EXPECT_EQ(policy.GetWidthFor(info, info->rect, 36), 14.5);
    // From 0 to 14.5 is 29 steps; starting at -1e12 would take trillions.
    EXPECT_LT(policy.measured, 40);
    note->SetDouble("Width", 2.0);
    // A name that needs no height at all never fits either.
    policy.measure = [](const std::string& text, const SRect&) { return text == "i" ? 10 : 0; };
    EXPECT_EQ(policy.GetWidthFor(info, info->rect, 36), 14.5);
}

TEST_F(Policies, MinimumHeightForStepsByHalfUnitsAndEndsWithoutAScale) {
    note->SetDouble("Height", 1.0);
    // The name needs 20 pixels; the area is the scaled height less 12.
    policy.measure = [](const std::string&, const SRect&) { return 20; };
    // Heights are tried in half units from 0.5 up: 18 - 12 = 6 is too low, and 1.0 gives 24. At
    // scale 1 a height of 31.0 still leaves 19, one short.
    EXPECT_EQ(policy.MinimumHeightFor(info, info->rect, 36), 1.0); // 36 - 12 >= 20
    EXPECT_EQ(policy.MinimumHeightFor(info, info->rect, 1), 31.5); // round(31.5) - 12 = 20
    // Without a positive scale a taller note gains no pixels, so stepping would never end; the
    // smallest height is returned without a single measurement.
    for (int scale : {0, -1}) {
        policy.measured = 0;
        EXPECT_EQ(policy.MinimumHeightFor(info, info->rect, scale), 0.5) << scale;
        EXPECT_EQ(policy.measured, 0) << scale;
        // GetHeightFor answers the larger of the minimum and the stored height, here 1.0.
        EXPECT_EQ(policy.GetHeightFor(info, info->rect, scale), 1.0) << scale;
    }
    // Never below half a unit, and never below the stored height.
    policy.measure = [](const std::string&, const SRect&) { return -1; };
    EXPECT_EQ(policy.MinimumHeightFor(info, info->rect, 36), 0.5);
    EXPECT_EQ(policy.GetHeightFor(info, info->rect, 36), 1.0);
    policy.measure = [](const std::string&, const SRect&) { return 50; };
    EXPECT_EQ(policy.GetHeightFor(info, info->rect, 36), 2.0); // 72 - 12 >= 50
    // Without a text size nothing can be measured, and the stored height comes back.
    policy.SetTextSize(0);
    EXPECT_EQ(policy.MinimumHeightFor(info, info->rect, 36), 1.0);
}

TEST_F(Policies, TitleDrawingRectInsetsByHalfTheBorderPlusFour) {
    note->SetLong("Border", 3);
    // Half the border is 1 in whole numbers. Left and right get 4 more, top and bottom do not.
    EXPECT_EQ(policy.TitleDrawingRect(info, 36, SRect(0, 0, 100, 40)), SRect(5, 1, 95, 39));
    note->SetLong("Border", 0);
    EXPECT_EQ(policy.TitleDrawingRect(info, 36, SRect(0, 0, 100, 40)), SRect(4, 0, 96, 40));
}

TEST_F(Policies, TitleFaceAndStyleFollowTheNote) {
    note->SetBoolean("NameBold", true);
    note->SetBoolean("NameStrike", true);
    // The face holds bold alone although strike is set too; strikethrough shows up in the style
    // instead.
    EXPECT_EQ(policy.TitleFace(note), 1);
    // The style takes its colour from the current foreground, so this has to come before
    // CreateStyleFor.
    PColor(0, 0, 0xFFFF).Foreground();
    const auto style = policy.CreateStyleFor(info, 14, 3);
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->bold);
    EXPECT_TRUE(style->strike);
    EXPECT_FALSE(style->italic);
    EXPECT_EQ(style->size, 14);
    EXPECT_EQ(style->leading, 3);
    EXPECT_NEAR(style->color.blue, 1.0, 0.001);
    EXPECT_NEAR(style->color.red, 0.0, 0.001);
    EXPECT_LT(policy.CreateStyleFor(info, 14, -1)->leading, 0);
    EXPECT_EQ(policy.CreateStyleFor(nullptr, 14, 0), nullptr);
}

TEST_F(Policies, TheBaseTitleDrawsNoTextInTwelvePixelsButStillFills) {
    TitlePolicy titles;
    for (bool selected : {false, true}) {
        TestContext ctx(100, 30);
        titles.selected = selected;
        info->rect = SRect(0, 0, 100, 12);
        titles.Draw(&ctx.dc, info, info->rect, map, false, true);
        // Selected titles are filled with the foreground (black), others with white.
        EXPECT_TRUE(AllPixels(ctx, info->rect, selected ? kBlackPixel : kWhitePixel)) << selected;
    }
    TestContext ctx(100, 30);
    titles.selected = false;
    info->rect = SRect(0, 0, 100, 20);
    titles.Draw(&ctx.dc, info, info->rect, map, false, true);
    EXPECT_FALSE(AllPixels(ctx, info->rect, kWhitePixel)); // the name shows
}

// Drawing through a given context.

TEST_F(Policies, DrawSkipsAnInvisibleRecordAndKeepsTheActiveFlag) {
    CountingPolicy counting;
    TestContext ctx;
    info->visible = 0;
    counting.Draw(&ctx.dc, info, info->rect, map, false, true);
    // The invisible record ends Draw before the body and before the active flag is taken over, so
    // the flag is still false although true was passed.
    EXPECT_EQ(counting.bodies, 0);
    EXPECT_FALSE(counting.IsActive());
    info->visible = 1;
    counting.Draw(&ctx.dc, info, info->rect, map, false, true);
    EXPECT_EQ(counting.bodies, 1);
    EXPECT_TRUE(counting.IsActive());
}

TEST_F(Policies, DrawBorrowsTheCallersContextEvenWhenDrawingThrows) {
    MapDrawingPolicy plain;
    plain.SetDC(new QuartzDC(static_cast<CGContext*>(nullptr))); // handed over, then dropped
    TestContext ctx;
    plain.Draw(&ctx.dc, info, info->rect, map, false, true);
    // ctx.dc lives on this test's stack. A policy that kept it could later use or delete a context
    // it does not own.
    ASSERT_NE(plain.GetDC(), &ctx.dc);
    EXPECT_TRUE(plain.GetDC()->IsQuickdraw());

    // This record has no note, so drawing throws, and the caller's context has to be given back on
    // that path too.
    LayoutInfo orphan;
    orphan.visible = 1;
    orphan.rect = SRect(0, 0, 10, 10);
    try {
        plain.Draw(&ctx.dc, &orphan, orphan.rect, map, false, true);
        ADD_FAILURE() << "a record without a note is refused";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
    EXPECT_TRUE(plain.GetDC()->IsQuickdraw());
    // The caller's context is whole and balanced.
    EXPECT_EQ(ctx.cg()->SaveDepth(), 1);
    SRect(0, 0, 5, 5).Fill(&ctx.dc, PColor::Black(), 1.0);
    EXPECT_EQ(ctx.At(2, 2), kBlackPixel);
}

// Appearance.

TEST_F(Policies, ScaledBorders) {
    Adornment* divider = Adorn(root, 0, 0, 4, 0);
    LayoutInfo* line = Place(divider, 0, 0, 100, 1);
    line->scale = 36;
    struct Case {
        LayoutInfo* record;
        long border;
        bool inside;
        double scale;
        int pixels;
    };
    // Scale 36 is full size: a border of 6 at 18 gives 3, and 1 at 54 gives 1.5, rounded to 2. A
    // record marked inside gets 1 even where the note's border is 6.
    const Case cases[] = {
        {line, 0, false, 36, 1}, // a divider keeps a hairline
        {info, 0, false, 36, 0}, {info, 6, true, 36, 1},  {info, 6, false, 36, 6},
        {info, 6, false, 18, 3}, {info, 1, false, 54, 2},
    };
    for (const Case& c : cases) {
        c.record->node->SetLong("Border", c.border);
        c.record->inside = c.inside;
        c.record->scale = c.scale;
        EXPECT_EQ(policy.ScaledBorder(c.record), c.pixels)
            << c.border << (c.inside ? " inside" : "") << " at " << c.scale;
    }
    note->SetLong("Border", 3);
    EXPECT_EQ(policy.ScaledBorder(note, 24.0), 2);
    note->SetLong("Border", 0);
    EXPECT_EQ(policy.ScaledBorder(note, 24.0), 0);
}

TEST_F(Policies, BevelTypes) {
    CNode* container = Make("container");
    // The child makes the difference: "normal" gives type 3 for a note that has one and type 2 for
    // a note without.
    Make("child", container);
    Adornment* adornment = Adorn(root, 0, 0, 4, 4);
    struct Case {
        Node* node;
        const char* bevel;
        int type;
    };
    const Case cases[] = {
        {note, "raised", 2},
        {note, "plain", 3},
        {note, "none", 0},
        {note, "normal", 2},
        {note, "", 2},
        {note, "automatic", 2},
        {container, "normal", 3},
        {adornment, "normal", 3},
        {note, "sunken", 0},
    };
    for (const Case& c : cases) {
        c.node->Set("BorderBevel", std::string(c.bevel));
        EXPECT_EQ(policy.BevelType(c.node), c.type) << c.node->Name() << " " << c.bevel;
    }
}

TEST_F(Policies, ChooseTextColorAgainstTheBackground) {
    struct Case {
        PColor background;
        PColor text;
    };
    const Case cases[] = {
        {PColor::White(), PColor::Black()},
        {PColor(0, 0, 0xFFFF), PColor::White()},      // 0.9 is dark
        {PColor(0xFFFF, 0xFFFF, 0), PColor::Black()}, // 2.0 is light
    };
    for (const Case& c : cases) {
        EXPECT_EQ(policy.ChooseTextColor(note, c.background), c.text);
        // The call also leaves the chosen colour behind as the current foreground.
        EXPECT_EQ(PColor::GetForeground(), c.text);
    }
    // "transparent" looks at the port's background, not at the colour it is given.
    note->Set("NameColor", std::string("transparent"));
    // The port and the argument are opposites in both checks, so the result shows which of the two
    // was used.
    PColor::Black().Background();
    EXPECT_EQ(policy.ChooseTextColor(note, PColor::White()), PColor::White());
    PColor::White().Background();
    EXPECT_EQ(policy.ChooseTextColor(note, PColor::Black()), PColor::Black());
}

TEST_F(Policies, YellowedByAge) {
    TimeEnvironment zone("UTC", "en_US");
    constexpr long long kNow = 1300000020; // a whole minute
    // With the clock frozen, the ages come out exact however long the test runs.
    toolbox::Clock::Freeze(1000, double(kNow));
    // The note's dates count seconds from 1904, the clock from 1970.
    const long long now = kNow + toolbox::kSecondsFrom1904To1970;
    struct Case {
        const char* what;
        long long modified;
        PColor tint;
    };
    // In the older rows blue falls by 8192 for each power of ten in days: 10 days give 1 step,
    // 1000 give 3, and 100000 would give 5 but are held to 4. Under a day red and green fall
    // instead, by up to 8191: after an hour 23/24 of that is left, about 7850, and 65535 - 7850 =
    // 57685. A date in the future counts as brand new.
    const Case cases[] = {
        {"an hour ago", now - 3600, PColor(57685, 57685, 65535)},
        {"10 days ago", now - 10 * 86400, PColor(65535, 65535, 65535 - 8192)},
        {"1000 days ago", now - 1000 * 86400LL, PColor(65535, 65535, 65535 - 3 * 8192)},
        {"100000 days ago", now - 100000 * 86400LL, PColor(65535, 65535, 65535 - 4 * 8192)},
        {"in the future", now + 86400, PColor(65535 - 8191, 65535 - 8191, 65535)},
    };
    for (const Case& c : cases) {
        note->Set("Modified", Value::ForDate(SInt64(c.modified)));
        EXPECT_EQ(policy.Yellowed(note), c.tint) << c.what;
    }
}

namespace {

// Records which way a fill went instead of drawing it.
struct FillRouting : DrawingPolicy {
    mutable std::vector<std::string> graphs, bars;
    void DrawGraph(const LayoutInfo*, const std::string& p, const SRect&, const PColor&,
                   const PColor&) const override {
        graphs.push_back(p);
    }
    void BarRect(const Node*, const SRect&, const std::string& p, const PColor&,
                 const PColor&) const override {
        bars.push_back(p);
    }
};

} // namespace

TEST_F(Policies, BarFractions) {
    // bar(30) fills 30 of 100 from the left. vbar(5,0,10) is 5 on a range from 0 to 10, the lower
    // half. An empty range such as 3 to 3 gives no bar, 150 is held to the full width, and a
    // pattern without a number fills half.
    const PColor ground(0xFFFF, 0, 0), bar(0, 0, 0xFFFF);
    struct Case {
        const char* pattern;
        SRect rect;
        // Where both colours show, the two points lie side by side at their border, so a bar that
        // is one pixel off fails.
        SPoint groundAt, barAt;
    };
    // A point of -1 says that colour fills nothing.
    const Case cases[] = {
        {"bar(30)", SRect(0, 0, 100, 10), SPoint(30, 5), SPoint(29, 5)},
        {"vbar(5,0,10)", SRect(0, 0, 10, 100), SPoint(5, 49), SPoint(5, 50)},
        {"bar(5,3,3)", SRect(0, 0, 100, 10), SPoint(0, 5), SPoint(-1, -1)},
        {"bar(150)", SRect(0, 0, 100, 10), SPoint(-1, -1), SPoint(99, 5)},
        {"bar", SRect(0, 0, 100, 10), SPoint(50, 5), SPoint(49, 5)},
        {"vbar", SRect(0, 0, 10, 100), SPoint(5, 49), SPoint(5, 50)},
    };
    for (const Case& c : cases) {
        TestContext ctx(100, 100, true);
        policy.SetDC(new QuartzDC(ctx.cg()));
        policy.DoFill(info, c.pattern, c.rect, ground, bar);
        for (int y = c.rect.Top(); y < c.rect.Bottom(); ++y)
            for (int x = c.rect.Left(); x < c.rect.Right(); ++x) {
                const RGBA8 p = ctx.At(x, y);
                if (c.groundAt.x < 0) {
                    ASSERT_FALSE(Near(p, PixelOf(ground))) << c.pattern << " " << x << "," << y;
                }
                if (c.barAt.x < 0) {
                    ASSERT_FALSE(Near(p, PixelOf(bar))) << c.pattern << " " << x << "," << y;
                }
            }
        if (c.groundAt.x >= 0) {
            EXPECT_TRUE(Near(ctx.At(c.groundAt.x, c.groundAt.y), PixelOf(ground))) << c.pattern;
        }
        if (c.barAt.x >= 0) {
            EXPECT_TRUE(Near(ctx.At(c.barAt.x, c.barAt.y), PixelOf(bar))) << c.pattern;
        }
        // ctx ends with this pass of the loop while the policy lives on, so the policy must let go
        // of the canvas here.
        policy.SetDC(nullptr);
    }
}

TEST_F(Policies, ABarGraphIsAPlotHereButABarToAShape) {
    FillRouting routing;
    for (const char* pattern : {"bargraph(Width)", "plot(Width)", "bar(20)", "vbar"})
        routing.DoFill(info, pattern, info->rect, PColor::White(), PColor::Black());
    // "bargraph" also begins with "bar", so a plain prefix test for bars would send it to the
    // wrong list.
    EXPECT_EQ(routing.graphs, (std::vector<std::string>{"bargraph(Width)", "plot(Width)"}));
    EXPECT_EQ(routing.bars, (std::vector<std::string>{"bar(20)", "vbar"}));
    const std::unique_ptr<Shape> shape = Shape::Create("oval", note, info->rect);
    EXPECT_FALSE(shape->IsPlot("bargraph(Width)"));
    EXPECT_TRUE(shape->IsBarPattern("bargraph(Width)"));
}

TEST_F(Policies, RaisedBevelRings) {
    const PColor frame(20000, 30000, 40000);
    struct Case {
        int border;
        SRect rect;
        int rings;
    };
    const Case cases[] = {
        {1, SRect(0, 0, 60, 40), 1},
        {40, SRect(0, 0, 60, 40), 10}, // 20 at most, then a quarter of the height
        {40, SRect(0, 0, 20, 60), 5},  // a quarter of the width
        {0, SRect(0, 0, 60, 40), 0},
    };
    for (const Case& c : cases) {
        CGLayer layer(80, 80);
        // The policy owns the recorder, so dc may be read only until SetDC(nullptr) below.
        auto* dc = new StrokeRecorder(&layer);
        policy.SetDC(dc);
        policy.BevelRect(info, c.rect, frame, PColor::White(), PColor::White(), "", c.border,
                         DrawingPolicy::kRaisedBevel, 65535, false);
        // The frame colour first, then four edges a ring, light ones first.
        ASSERT_EQ(int(dc->strokes.size()), 1 + 4 * c.rings) << c.border;
        if (c.rings > 0) {
            EXPECT_EQ(dc->strokes[1], frame.Lighter(1.5)) << c.border;
            // Index 4 * rings - 3 is the first edge of the last ring, 37 for 10 rings. The light
            // edges go from 1.5 at the first ring to 0.5 at the last; a single ring stays at 1.5.
            EXPECT_EQ(dc->strokes[4 * c.rings - 3], frame.Lighter(c.rings == 1 ? 1.5 : 0.5))
                << c.border;
        }
        policy.SetDC(nullptr);
    }
}

// However many rings a shadowed opaque note has, what lies around it is the shadow of its
// rectangle: the rings do not each cast one more.
TEST_F(Policies, AnOpaqueNoteCastsOneShadowWhateverItsRings) {
    note->SetBoolean("Shadow", true);
    note->SetDouble("ShadowDistance", 4);
    note->SetDouble("ShadowBlur", 4);
    note->Set("ShadowColor", std::string("#000000"));
    note->Set("Pattern", std::string("solid"));
    info->rect = SRect(20, 20, 80, 60);
    // The pixels two or more away from the rectangle, past a ring's smoothed edge.
    auto around = [&](const char* bevel, long border) {
        // Each call draws the same rectangle and shadow on a fresh layer, so two results can
        // differ only through bevel and border.
        note->Set("BorderBevel", std::string(bevel));
        note->SetLong("Border", border);
        CGLayer layer(110, 90);
        TestContext::Prepare(layer, true);
        policy.SetDC(new QuartzDC(&layer));
        policy.BevelRect(info, info->rect, 65535, false, true, false);
        policy.SetDC(nullptr);
        std::vector<RGBA8> pixels;
        const SRect& r = info->rect;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 110; ++x)
                if (x < r.Left() - 2 || x >= r.Right() + 2 || y < r.Top() - 2 ||
                    y >= r.Bottom() + 2)
                    pixels.push_back(layer.GetContext()->GetCanvas().PixelAt(x, y));
        return pixels;
    };
    const std::vector<RGBA8> flat = around("none", 0);
    // Two blank pictures would match as well, so a shadow has to be present before the comparison
    // means anything.
    ASSERT_TRUE(std::any_of(flat.begin(), flat.end(), [](RGBA8 p) {
        return !Near(p, kWhitePixel, 16);
    })) << "a shadow shows";
    const std::vector<RGBA8> rings = around("raised", 4);
    // Tolerance 0 asks for equal pixels, since a second shadow laid over the first would darken
    // them.
    EXPECT_TRUE(std::equal(flat.begin(), flat.end(), rings.begin(), rings.end(),
                           [](RGBA8 a, RGBA8 b) { return Near(a, b, 0); }));
}

TEST_F(Policies, DogEarFromScaleFifteenAndAtMostTwentyFourPixels) {
    note->Set("Color", std::string("#000000"));
    const SRect rect(0, 0, 100, 80);
    // At scale 15 the ear lies within these 6 by 6 pixels of the bottom right corner.
    const SRect smallest(94, 74, 100, 80);
    {
        TestContext ctx(100, 80);
        policy.SetDC(new QuartzDC(ctx.cg()));
        info->scale = 14.9;
        policy.DrawDogEar(info, rect);
        EXPECT_TRUE(AllPixels(ctx, smallest, kWhitePixel));
        info->scale = 15;
        policy.DrawDogEar(info, rect);
        EXPECT_FALSE(AllPixels(ctx, smallest, kWhitePixel));
        EXPECT_TRUE(AllPixels(ctx, SRect(0, 0, 94, 80), kWhitePixel));
        policy.SetDC(nullptr);
    }
    TestContext ctx(100, 80);
    policy.SetDC(new QuartzDC(ctx.cg()));
    info->scale = 500;
    policy.DrawDogEar(info, rect);
    // The corner is erased to the age tint, 24 pixels and no more.
    EXPECT_TRUE(Near(ctx.At(90, 60), PixelOf(policy.Yellowed(note))));
    // An ear of 24 pixels starts at 76, and the 2 pixels before it are left out of the check.
    // Without the limit, an ear at scale 500 would reach far into this area.
    EXPECT_TRUE(AllPixels(ctx, SRect(0, 0, 74, 80), kWhitePixel));
    policy.SetDC(nullptr);
}
