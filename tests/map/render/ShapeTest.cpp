/*
 * Checks the shapes a note's body can take: which one Shape::Create makes for a name, what it
 * reads from the note, and what it paints. The tests set attributes on the fixture's note, make a
 * shape for that note and a rectangle, and pass the drawing methods a ShapeRecord. The leaf
 * attributes are set before the shape is made, whereas border and shadow attributes may change
 * afterwards, as they are looked up on each call.
 */
#include "map/render/Shape.h"
#include "platform/QuickdrawDC.h"
#include "support/ConcreteFixture.h"
#include "support/TestContext.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using toolbox::RGBA8;

namespace {

const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);
constexpr RGBA8 kRedPixel{255, 0, 0, 255};
constexpr RGBA8 kBluePixel{0, 0, 255, 255};
constexpr RGBA8 kWhite = TestPort::kWhite;

struct NoteShapes : ConcreteTest {
    CNode* note = Make("shaped");

    // At the default scale of 36 a Border of n comes out n pixels wide, so tests that leave the
    // scale out can read the attribute as pixels.
    ShapeRecord Record(const SRect& r, bool inside = false, double scale = 36.0) const {
        return ShapeRecord{note, r, inside, scale};
    }
    // A plain red body with a blue border of `border` pixels at scale 36.
    void PlainBody(long border) {
        note->Set("Color", "#ff0000");
        note->Set("BorderColor", "#0000ff");
        note->Set("Pattern", "solid");
        note->Set("BorderBevel", "automatic");
        note->SetLong("Border", border);
        // Tests that want a shadow turn it on after this call, which would otherwise clear it
        // again.
        note->SetBoolean("Shadow", false);
    }
};

// For edge pixels, where antialiasing can keep a colour from being exact. The tolerance holds for
// each channel by itself: 247 matches 255 and 246 does not.
bool Near(RGBA8 a, RGBA8 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace

TEST_F(NoteShapes, CreateMatchesTheElevenNamesExactly) {
    const std::vector<std::pair<std::string, const std::type_info*>> names = {
        {"oval", &typeid(OvalShape)},        {"diamond", &typeid(DiamondShape)},
        {"left tag", &typeid(TagLeftShape)}, {"right tag", &typeid(TagRightShape)},
        {"hex", &typeid(BiTagShape)},        {"lozenge", &typeid(LozengeShape)},
        {"bubble", &typeid(BubbleShape)},    {"cloud", &typeid(CloudShape)},
        {"leaf", &typeid(LeafShape)},        {"lotus", &typeid(LotusShape)},
        {"banner", &typeid(BannerShape)},
    };
    const SRect r(0, 0, 50, 30);
    for (const auto& [name, type] : names) {
        const std::unique_ptr<Shape> shape = Shape::Create(name, note, r);
        ASSERT_NE(shape, nullptr) << name;
        const Shape& made = *shape;
        EXPECT_EQ(typeid(made), *type) << name;
        EXPECT_EQ(shape->GetRect(), r);
    }
    // A hex is also a LozengeShape, so a dynamic_cast could not tell the two apart; the loop above
    // therefore compares exact types with typeid.
    EXPECT_NE(dynamic_cast<LozengeShape*>(Shape::Create("hex", note, r).get()), nullptr);
    // A name that differs in case or by a single space gives null and not some default shape, so a
    // caller has to expect null.
    for (const char* other : {"", "Oval", " oval", "oval ", "hexagon", "rectangle", "LEAF"})
        EXPECT_EQ(Shape::Create(other, note, r), nullptr) << '"' << other << '"';
}

TEST_F(NoteShapes, LeafFormsComeFromTheNoteWhenMade) {
    // Returns the form by value, as the shape dies with the call. The name must be leaf, lotus or
    // banner, because the last cast relies on it.
    auto form = [&](const char* name) {
        const std::unique_ptr<Shape> shape = Shape::Create(name, note, SRect(0, 0, 50, 30));
        if (auto* leaf = dynamic_cast<LeafShape*>(shape.get()))
            return leaf->Form();
        if (auto* lotus = dynamic_cast<LotusShape*>(shape.get()))
            return lotus->Form();
        return dynamic_cast<BannerShape*>(shape.get())->Form();
    };
    const LeafForm defaults = form("leaf");
    EXPECT_EQ(defaults.base, 0.5);
    EXPECT_EQ(defaults.tip, 0.5);
    EXPECT_EQ(defaults.bend, 0.0);
    EXPECT_FALSE(defaults.direction);

    note->SetDouble("LeafBase", 0.25);
    note->SetDouble("LeafTip", 0.75);
    note->SetDouble("LeafBend", -0.5);
    note->SetBoolean("LeafDirection", true);
    for (const char* name : {"leaf", "lotus", "banner"}) {
        const LeafForm f = form(name);
        EXPECT_EQ(f.base, 0.25) << name;
        EXPECT_EQ(f.tip, 0.75) << name;
        EXPECT_EQ(f.bend, -0.5) << name;
        EXPECT_TRUE(f.direction) << name;
    }
}

TEST_F(NoteShapes, TitleRectanglesKeepInsideEachShape) {
    const SRect r(0, 0, 120, 40);
    struct Case {
        const char* name;
        bool direction;
        SRect title;
    };
    // A mirrored title rectangle is not the reflection of the plain one, so each direction needs
    // its own numbers. The lotus title from 18 to 104 would reflect to 16 to 102 in a width of
    // 120, but the mirrored shape gives 30 to 120.
    const std::vector<Case> cases = {
        {"oval", false, r},
        {"diamond", false, SRect(20, 0, 100, 40)},
        {"left tag", false, SRect(10, 0, 120, 40)},
        {"right tag", false, SRect(0, 0, 110, 40)},
        {"lozenge", false, SRect(15, 0, 105, 40)},
        {"hex", false, SRect(15, 0, 105, 40)},
        {"bubble", false, SRect(15, 0, 105, 32)},
        {"cloud", false, SRect(15, 0, 105, 32)},
        {"leaf", false, SRect(10, 0, 106, 40)},
        {"leaf", true, SRect(15, 0, 106, 40)},
        {"lotus", false, SRect(18, 0, 104, 40)},
        {"lotus", true, SRect(30, 0, 120, 40)},
        {"banner", false, r},
    };
    for (const Case& c : cases) {
        // The note keeps the attribute from one case to the next, so it is set on every pass, and
        // before Create, which reads it.
        note->SetBoolean("LeafDirection", c.direction);
        EXPECT_EQ(Shape::Create(c.name, note, r)->AdjustTitleRect(r), c.title)
            << c.name << (c.direction ? " mirrored" : "");
    }
    // Four wide: m = min(20, -1) = -1 and m / 2 = 0, so the tag's title keeps its left edge.
    const SRect narrow(0, 0, 4, 40);
    // Integer division rounds toward zero: -1 / 2 is 0, where rounding down would give -1 and push
    // the title out past the body.
    EXPECT_EQ(Shape::Create("left tag", note, narrow)->AdjustTitleRect(narrow), narrow);
}

TEST_F(NoteShapes, BorderWidthFollowsBevelBorderAndScale) {
    struct Case {
        const char* bevel;
        long border;
        bool inside;
        double scale;
        int width;
    };
    // Outside an interior the width is Border * scale / 36, rounded: 3 * 24 / 36 = 2. Inside one
    // it is 1 at scale 120 as at scale 2. An empty bevel or "none" gives 0 in either place.
    const std::vector<Case> cases = {
        {"", 3, false, 36, 0},          {"none", 3, false, 36, 0},
        {"automatic", 0, false, 36, 0}, {"automatic", 3, false, 36, 3},
        {"plain", 3, false, 24, 2},     {"automatic", 3, false, 30, 3}, // 2.5 rounds up
        {"automatic", 3, true, 120, 1}, {"automatic", 9, true, 2, 1},
        {"none", 3, true, 36, 0},
    };
    const std::unique_ptr<Shape> shape = Shape::Create("oval", note, SRect(0, 0, 40, 20));
    for (const Case& c : cases) {
        note->Set("BorderBevel", c.bevel);
        note->SetLong("Border", c.border);
        const ShapeRecord info = Record(SRect(0, 0, 40, 20), c.inside, c.scale);
        EXPECT_EQ(shape->ScaledBorder(&info), c.width)
            << '"' << c.bevel << "\" " << c.border << (c.inside ? " inside" : "") << " at "
            << c.scale;
    }
}

TEST_F(NoteShapes, AutomaticBorderColourIsTheNotesColour) {
    note->Set("Color", "#ff0000");
    note->Set("BorderColor", "automatic");
    const std::unique_ptr<Shape> shape = Shape::Create("oval", note, SRect(0, 0, 40, 20));
    EXPECT_EQ(shape->GetBorderColor(note), kRed);
    note->Set("BorderColor", "#0000ff");
    EXPECT_EQ(shape->GetBorderColor(note), kBlue);
}

TEST_F(NoteShapes, BarsSplitTheBodyBetweenTheTwoColours) {
    // Red is the ground (first colour), blue the bar (second).
    struct Probe {
        int x, y;
        RGBA8 colour;
    };
    struct Case {
        const char* pattern;
        std::vector<Probe> probes;
    };
    const RGBA8 ground = kRedPixel, bar = kBluePixel;
    // The first argument is the value, the next two its range: 25 in 0 to 50 fills half. Without
    // arguments the split is also at half, and even "vbar" then divides the width. Values beyond
    // the range fill all or nothing, and an empty range such as 7 to 7 leaves the ground alone. A
    // vbar grows from the bottom: at 75 the ground keeps 11 * 0.25 = 2.75, rounded to 3 rows.
    const std::vector<Case> cases = {
        {"bar", {{49, 5, bar}, {50, 5, ground}}},
        {"vbar", {{49, 5, bar}, {50, 5, ground}}},
        {"bar(25,0,50)", {{49, 5, bar}, {50, 5, ground}}},
        {"bar(150)", {{0, 0, bar}, {99, 10, bar}}},
        {"bar(-5)", {{0, 0, ground}, {99, 10, ground}}},
        {"vbar(5,7,7)", {{0, 0, ground}, {99, 10, ground}}},
        // 11 high at 50: 5.5 rounds to 6 pixels of ground on top.
        {"vbar(50)", {{50, 5, ground}, {50, 6, bar}, {50, 10, bar}}},
        {"vbar(3*25)", {{50, 2, ground}, {50, 3, bar}}},
        {"bar(0/0,0,10)", {{0, 5, ground}}},
    };
    const std::unique_ptr<Shape> shape = Shape::Create("oval", note, SRect(0, 0, 100, 11));
    for (const Case& c : cases) {
        TestContext t;
        // BarRect paints the whole rectangle and does not cut it to the outline: with "bar(150)"
        // even pixel (0, 0), outside the oval, takes the bar's colour.
        shape->BarRect(&t.dc, note, c.pattern, kRed, kBlue);
        for (const Probe& p : c.probes)
            EXPECT_EQ(t.At(p.x, p.y), p.colour) << c.pattern << " at " << p.x << "," << p.y;
    }
    EXPECT_TRUE(shape->IsBarPattern("vbar(1)"));
    // Only the start of the text counts, so any word beginning with "bar" passes, while a capital
    // or a leading space does not.
    EXPECT_TRUE(shape->IsBarPattern("bargraph"));
    EXPECT_FALSE(shape->IsBarPattern("Bar"));
    EXPECT_FALSE(shape->IsBarPattern(" bar"));
    EXPECT_TRUE(shape->IsPlot("plot($Size)"));
    EXPECT_FALSE(shape->IsPlot("Plot"));
}

TEST_F(NoteShapes, EachShapeFillsInsideAndLeavesItsCornerAlone) {
    // A body of 80 x 60 at (10, 10): its centre is inside every shape, the point just in from
    // the top-left corner outside every shape but the banner, whose corner is a point of it.
    struct Case {
        const char* name;
        int outsideX, outsideY;
    };
    // The outside points sit where each shape leaves its rectangle open. The right tag is square
    // on the left, so it is probed at the right; the lotus is probed in the notch of its right
    // side and the banner below its lower edge.
    const std::vector<Case> cases = {
        {"oval", 12, 12}, {"diamond", 12, 12}, {"left tag", 12, 12}, {"right tag", 88, 12},
        {"hex", 12, 12},  {"lozenge", 12, 12}, {"bubble", 12, 12},   {"cloud", 88, 12},
        {"leaf", 12, 12}, {"lotus", 88, 40},   {"banner", 50, 68},
    };
    for (const Case& c : cases) {
        TestContext t;
        kRed.Fill(&t.dc);
        Shape::Create(c.name, note, SRect(10, 10, 90, 70))->Fill(&t.dc);
        EXPECT_EQ(t.At(50, 35), kRedPixel) << c.name;
        EXPECT_EQ(t.At(c.outsideX, c.outsideY), kWhite) << c.name;
    }
}

TEST_F(NoteShapes, DrawStrokesTheBorderThenFillsTheInterior) {
    PlainBody(4);
    const ShapeRecord info = Record(SRect(10, 10, 90, 70));
    TestContext t;
    // The order inside Draw matters: the fill comes second and covers the part of the stroke that
    // lies over the interior. A fill painted first would have the border's inner part on top of
    // it.
    Shape::Create("diamond", note, info.rect)->Draw(&t.dc, &info, 1.0, nullptr);
    EXPECT_EQ(t.At(50, 40), kRedPixel);
    EXPECT_TRUE(Near(t.At(50, 10), kBluePixel)) << "the border's outer half at the top point";
    EXPECT_EQ(t.At(12, 12), kWhite);

    // "automatic" strokes in the note's colour.
    note->Set("BorderColor", "automatic");
    TestContext automatic;
    Shape::Create("diamond", note, info.rect)->Draw(&automatic.dc, &info, 1.0, nullptr);
    EXPECT_TRUE(Near(automatic.At(50, 10), kRedPixel));
}

TEST_F(NoteShapes, BubblesAndCloudsAreOutlinedOnlyWhenNearlyOpaque) {
    PlainBody(8);
    const ShapeRecord info = Record(SRect(10, 10, 90, 70));
    // The top of the body's outline: outside the interior, so only the border shows there.
    struct Case {
        const char* name;
        int x, y;
    };
    for (const Case& c : {Case{"bubble", 50, 9}, Case{"cloud", 36, 9}, Case{"oval", 50, 9}}) {
        for (const double opacity : {0.98, 0.99}) {
            TestContext t;
            Shape::Create(c.name, note, info.rect)->Draw(&t.dc, &info, opacity, nullptr);
            // Bare white has a blue of 255 and passes the first test too; the low red is what
            // tells a blue border from an unpainted pixel.
            const bool outlined = t.At(c.x, c.y).b > 200 && t.At(c.x, c.y).r < 100;
            // The limit itself is excluded: at 0.98 bubble and cloud go without an outline, at
            // 0.99 they have one. The oval is the control that is outlined at both.
            EXPECT_EQ(outlined, opacity > 0.98 || std::string(c.name) == "oval")
                << c.name << " at " << opacity;
            EXPECT_GT(t.At(50, 35).r, 200) << c.name << " at " << opacity;
        }
    }
}

TEST_F(NoteShapes, DrawingOnAPortChangesNothing) {
    PlainBody(4);
    note->SetBoolean("Shadow", true);
    const ShapeRecord info = Record(SRect(10, 10, 90, 70));
    TestPort port;
    const PColor fore = PColor::GetForeground();
    QuickdrawDC qd;
    for (const char* name : {"oval", "bubble", "leaf"})
        Shape::Create(name, note, info.rect)->Draw(&qd, &info, 1.0, nullptr);
    for (int y = 0; y < 80; y += 3)
        for (int x = 0; x < 100; x += 3)
            ASSERT_EQ(port.At(x, y), kWhite) << x << "," << y;
    // Catches a Draw that paints nothing but still leaves the port's foreground colour changed.
    EXPECT_EQ(PColor::GetForeground(), fore);
}

TEST_F(NoteShapes, DrawPutsTheContextAndPortBack) {
    PlainBody(4);
    note->SetBoolean("Shadow", true);
    // Shadow, border, bar pattern and an opacity of 0.5 together make Draw go through its various
    // state changes, so one that is not undone shows in the checks below.
    note->Set("Pattern", "vbar(30)");
    const ShapeRecord info = Record(SRect(10, 10, 90, 70));
    TestPort port;
    const PColor fore = PColor::GetForeground();
    TestContext t;
    // A Save without its Restore inside Draw would leave a greater depth than this one.
    const int depth = t.cg()->SaveDepth();
    const std::unique_ptr<Shape> shape = Shape::Create("lozenge", note, info.rect);
    shape->Draw(&t.dc, &info, 0.5, nullptr);
    EXPECT_EQ(t.cg()->SaveDepth(), depth);
    EXPECT_EQ(t.cg()->Alpha(), 1.0f);
    EXPECT_EQ(t.cg()->GetShadow().rgba[3], 0.0f);
    EXPECT_EQ(shape->GetRect(), info.rect);
    EXPECT_EQ(PColor::GetForeground(), fore);
}

TEST_F(NoteShapes, ShadowsOnlyForShadowedNotesOnAFractionalContext) {
    note->SetBoolean("Shadow", true);
    note->SetDouble("ShadowDistance", 6);
    note->SetDouble("ShadowBlur", 4);
    const std::unique_ptr<Shape> shape = Shape::Create("oval", note, SRect(0, 0, 40, 20));
    {
        TestContext t;
        const ShapeRecord info = Record(SRect(0, 0, 40, 20));
        shape->SetShadow(&t.dc, &info);
        EXPECT_EQ(t.cg()->GetShadow().offset.width, 6.0f);
        // The one ShadowDistance serves both axes, with the vertical offset negated.
        EXPECT_EQ(t.cg()->GetShadow().offset.height, -6.0f);
        EXPECT_EQ(t.cg()->GetShadow().blur, 4.0f);
    }
    {
        // Inside an interior the shadow shrinks with the container's interior scale.
        CNode* child = Make("child", note);
        child->SetBoolean("Shadow", true);
        child->SetDouble("ShadowDistance", 6);
        child->SetDouble("ShadowBlur", 4);
        const double k = note->GetDouble("InteriorScale");
        // With a scale of 1 the divided and undivided offsets would both be 6, and the checks
        // below could not tell whether the shadow had shrunk.
        ASSERT_GT(k, 1.0);
        TestContext t;
        const ShapeRecord info{child, SRect(0, 0, 40, 20), true, 36};
        // The shape was made for the parent, but the record names the child and marks it as
        // inside.
        shape->SetShadow(&t.dc, &info);
        EXPECT_NEAR(t.cg()->GetShadow().offset.width, 6 / k, 1e-5);
        EXPECT_NEAR(t.cg()->GetShadow().blur, 4 / k, 1e-5);
    }
    {
        note->SetBoolean("Shadow", false);
        TestContext t;
        const ShapeRecord info = Record(SRect(0, 0, 40, 20));
        shape->SetShadow(&t.dc, &info);
        // An alpha of 0 means no shadow is set: with Shadow off, the distance and blur still
        // stored on the note have no effect.
        EXPECT_EQ(t.cg()->GetShadow().rgba[3], 0.0f);
    }
}
