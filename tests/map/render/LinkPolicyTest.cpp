/*
 * Checks how links are routed, styled and drawn by the plain and the Bezier link policies. A test
 * routes a link between two rectangles, which fills in the path and its end slopes, and then
 * usually draws it into a context that logs pen, dash, opacity and miter calls while also painting
 * a small image. Results are read from the path, from that log or from the inked pixels. Routing
 * has to come before drawing, because drawing follows the stored path and caches the arrowhead
 * beside it.
 */
#include "foundation/UnicodeString.h"
#include "map/render/Arrow.h"
#include "map/render/BezierLinkPolicy.h"
#include "map/render/LinkInfo.h"
#include "map/render/RenderFixture.h"
#include "model/Link.h"
#include "model/LinkStyle.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SPolygon.h"
#include "platform/SRect.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A drawing context over a small image, y growing downward as on a pane, that also keeps
// the line styles it was given.
// Made before the context that draws into it, and so gone only after the context.
struct LayerHolder {
    std::unique_ptr<CGLayer> layer = std::make_unique<CGLayer>(300, 200);
};

// Each override notes its argument and then passes the call on, so a test can look at both the
// requests and the pixels they led to.
struct RecordingDC : LayerHolder, QuartzDC {
    struct Dash {
        double phase;
        std::vector<double> lengths;
    };
    std::vector<Dash> dashes;
    std::vector<double> pens;
    // Mutable because Opacity is a const method and still has to log.
    mutable std::vector<double> opacities;
    std::vector<double> miters;
    // Saves minus restores: zero after drawing means the two were balanced.
    int depth = 0;

    // Bases are built in the order listed, so the layer already exists when its pointer is passed
    // here. Held as a member of this struct it would still be unbuilt.
    RecordingDC() : QuartzDC(layer.get()) {}
    void Save() override {
        ++depth;
        QuartzDC::Save();
    }
    void Restore() override {
        --depth;
        QuartzDC::Restore();
    }
    void PenSize(double w) override {
        pens.push_back(w);
        QuartzDC::PenSize(w);
    }
    void Opacity(double a) const override {
        opacities.push_back(a);
        QuartzDC::Opacity(a);
    }
    void LineDash(double phase, const double* lengths, int count) override {
        // A solid line may come with null lengths. The count is then ignored and an empty list is
        // logged, so no null pointer is read.
        dashes.push_back({phase, std::vector<double>(lengths, lengths + (lengths ? count : 0))});
        QuartzDC::LineDash(phase, lengths, count);
    }
    void MiterLimit(double m) override {
        miters.push_back(m);
        QuartzDC::MiterLimit(m);
    }

    // The rows that hold any ink: top and bottom, or -1 for a blank image.
    std::pair<int, int> InkRows() const {
        const toolbox::Canvas& canvas = GetCG()->GetCanvas();
        int top = -1, bottom = -1;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (canvas.PixelAt(x, y).a != 0) {
                    // Rows are scanned downward, so top is set once, at the first inked row, while
                    // bottom is overwritten until the last.
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        return {top, bottom};
    }
};

} // namespace

struct LinkPolicyTest : RenderTest {
    PlainLinkPolicy plain;
    BezierLinkPolicy bezier;
    // The notes are declared ahead of the link because members are initialised in declaration
    // order and Join needs them both.
    CNode* a = Make("a");
    CNode* b = Make("b");
    Link* link = Join(a, b, "label");

    // Both rectangles are set before Layout, which routes from them. All the results share the
    // fixture's one link, so a style or name set on it affects each of them.
    std::unique_ptr<LinkInfo> Routed(LinkPolicy& policy, const SRect& from, const SRect& to,
                                     int type = LinkInfo::kFull, int priority = 0) {
        auto info = std::make_unique<LinkInfo>(link, 36, 12, type, priority);
        info->fromRect = from;
        info->toRect = to;
        policy.Layout(*info);
        return info;
    }
};

// Where a link leaves its source and enters its destination, by how the notes lie.
struct PadCase {
    const char* name;
    SRect to;
    SPoint start, end;
    double startSlope, endSlope;
};

void PrintTo(const PadCase& c, std::ostream* out) { *out << c.name; }

class LinkPads : public LinkPolicyTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(LinkPads, FollowTheNotesRelativePlaces) {
    const PadCase& c = GetParam();
    const auto info = Routed(plain, SRect(100, 100, 160, 130), c.to);
    ASSERT_EQ(info->path.Count(), 2);
    EXPECT_EQ(SPoint(info->path[0]), c.start);
    EXPECT_EQ(SPoint(info->path[1]), c.end);
    EXPECT_EQ(info->startSlope, c.startSlope);
    EXPECT_EQ(info->endSlope, c.endSlope);
}

// The source is (100, 100)-(160, 130), centred on (130, 115).
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkPads,
    ::testing::Values(
        PadCase{"StraightRight", SRect(300, 100, 360, 130), {160, 115}, {300, 115}, 0, 0},
        PadCase{"StraightLeft", SRect(0, 100, 40, 130), {100, 115}, {40, 115}, 0, 0},
        PadCase{"StraightBelow", SRect(110, 200, 170, 230), {130, 130}, {140, 200}, 1000, -1000},
        PadCase{"StraightAbove", SRect(100, 0, 160, 30), {130, 100}, {130, 30}, -1000, 1000},
        PadCase{"FarRightAndALittleDown", SRect(400, 150, 460, 180), {160, 115}, {400, 165}, 0, 0},
        PadCase{"DiagonalBelowRight", SRect(220, 200, 280, 230), {160, 115}, {250, 200}, 0, -1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkPolicyTest, StubsReachSixteenPixelsOutOfTheirNote) {
    const auto in = Routed(plain, SRect(), SRect(100, 100, 160, 130), LinkInfo::kInStub);
    // An incoming stub ends at the middle of the note's top edge, (130, 100), and starts 16 above
    // it. The outgoing one starts at the middle of the bottom edge and runs 16 down. The empty
    // rectangle for the other end plays no part.
    EXPECT_EQ(SPoint(in->path[0]), SPoint(130, 84));
    EXPECT_EQ(SPoint(in->path[1]), SPoint(130, 100));
    const auto out = Routed(plain, SRect(100, 100, 160, 130), SRect(), LinkInfo::kOutStub);
    EXPECT_EQ(SPoint(out->path[0]), SPoint(130, 130));
    EXPECT_EQ(SPoint(out->path[1]), SPoint(130, 146));
    const auto none = Routed(plain, SRect(), SRect(), LinkInfo::kNotDrawn);
    EXPECT_EQ(none->path.Count(), 0);
}

TEST_F(LinkPolicyTest, ArrowheadsNarrowPastNinePixels) {
    struct Case {
        int size;
        double halfAngle;
    };
    // The change lies between 9 and 10: up to 9 each side opens by 30 degrees, from 10 on by 15.
    for (const Case& c : {Case{6, M_PI / 6}, Case{9, M_PI / 6}, Case{10, M_PI / 12}}) {
        const Arrow arrow(0, SPoint(100, 50), c.size);
        EXPECT_DOUBLE_EQ(arrow.HalfAngle(), c.halfAngle) << c.size;
    }
    Arrow arrow(M_PI / 2, SPoint(100, 50), 10); // pointing down
    arrow.Init();
    const SPolygon* head = arrow.Polygon();
    ASSERT_EQ(head->Count(), 3);
    // Points 1 and 2 are the back corners, ten units from the tip at (100, 50). With 15 degrees to
    // each side they lie at about y = 40.34 and x = 97.41 and 102.59. The tight tolerance requires
    // fractional coordinates, not ones rounded to pixels.
    EXPECT_NEAR(head->GetFPoint(1).y, 50 - 10 * std::cos(M_PI / 12), 1e-9);
    EXPECT_NEAR(head->GetFPoint(1).x, 100 - 10 * std::sin(M_PI / 12), 1e-9);
    EXPECT_NEAR(head->GetFPoint(2).x, 100 + 10 * std::sin(M_PI / 12), 1e-9);
    // Despite its name, this sets the half angle of the head; the direction reported by Theta
    // stays as it was.
    arrow.SetTheta(M_PI / 4);
    EXPECT_DOUBLE_EQ(arrow.HalfAngle(), M_PI / 4);
    EXPECT_DOUBLE_EQ(arrow.Theta(), M_PI / 2);
}

TEST_F(LinkPolicyTest, SmallArrowsDrawNoHead) {
    for (int size : {0, 5}) {
        RecordingDC dc;
        auto info = Routed(plain, SRect(10, 10, 20, 20), SRect(200, 10, 210, 20));
        info->arrowSize = size;
        plain.Draw(&dc, *info);
        EXPECT_EQ(info->arrow, nullptr) << size;
    }
    RecordingDC dc;
    auto info = Routed(plain, SRect(10, 10, 20, 20), SRect(200, 10, 210, 20));
    plain.Draw(&dc, *info);
    ASSERT_NE(info->arrow, nullptr);
    // The limit is set once for the whole drawing, head included.
    EXPECT_EQ(dc.miters, std::vector<double>{20});
    EXPECT_EQ(dc.depth, 0);
}

TEST_F(LinkPolicyTest, ArrowBaseWalksBackAlongACurve) {
    auto info = Routed(plain, SRect(), SRect());
    info->arrowSize = 12;
    // Replaces the routed path by hand and returns the direction of the resulting head. The old
    // head is dropped first, since a cached one would answer for the previous points.
    auto baseOf = [&](std::vector<SPoint> points) {
        info->path.SetPoints(int(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            info->path[int(i)] = points[i].AsPoint();
        info->arrow.reset();
        RecordingDC dc;
        plain.DrawLink(&dc, *info);
        // 99 stands for no head; it lies far outside the range of angles, so it cannot pass for a
        // direction.
        return info->arrow ? info->arrow->Theta() : 99.0;
    };
    // Two and three points: the base is the point before the tip.
    EXPECT_DOUBLE_EQ(baseOf({{0, 0}, {100, 0}}), 0);
    // The first leg goes down and the last goes across. The angle of 0 shows that only the last
    // one counts.
    EXPECT_DOUBLE_EQ(baseOf({{100, 0}, {100, 100}, {200, 100}}), 0);
    // Longer: from the fourth-to-last back, the first point farther than 12 from the tip.
    // Here (90, 95) is too near and (80, 100) far enough: the head points along it.
    EXPECT_DOUBLE_EQ(baseOf({{0, 100}, {80, 100}, {90, 95}, {95, 90}, {100, 100}}), 0);
    // None far enough: the first point.
    EXPECT_DOUBLE_EQ(baseOf({{100, 95}, {95, 90}, {99, 99}, {100, 99}, {100, 100}}),
                     std::atan2(5, 0));
}

TEST_F(LinkPolicyTest, LineStylesThroughTheContext) {
    struct Case {
        unsigned long style;
        std::vector<double> lengths;
    };
    for (const Case& c :
         {Case{0, {}}, Case{LinkStyle::kDotted, {2, 2}}, Case{LinkStyle::kDashed, {11, 6}},
          Case{LinkStyle::kDotted | LinkStyle::kDashed, {17, 4, 4, 4}}}) {
        link->SetStyle(LinkStyle(int(c.style)));
        RecordingDC dc;
        plain.Draw(&dc, *Routed(plain, SRect(10, 10, 20, 20), SRect(200, 10, 210, 20)));
        // Even a solid line sets its dash, with an empty list, so a pattern left in the context
        // cannot carry over.
        ASSERT_FALSE(dc.dashes.empty()) << c.style;
        EXPECT_EQ(dc.dashes[0].lengths, c.lengths) << c.style;
        EXPECT_EQ(dc.dashes[0].phase, 0);
        // The pen width is touched only for bold links, which ask for 3.
        EXPECT_TRUE(dc.pens.empty());
    }
    link->SetStyle(LinkStyle(int(LinkStyle::kBold)));
    RecordingDC dc;
    plain.SetNeighborhoodOpacity(0.25);
    plain.Draw(&dc, *Routed(plain, SRect(10, 10, 20, 20), SRect(200, 10, 210, 20)));
    EXPECT_EQ(dc.pens, std::vector<double>{3.0});
    ASSERT_FALSE(dc.opacities.empty());
    // This link is not marked as part of the neighbourhood, so the given opacity applies to its
    // line.
    EXPECT_EQ(dc.opacities[0], 0.25);
}

TEST_F(LinkPolicyTest, NeighbourhoodLinksMarchAndStayOpaque) {
    struct Case {
        int state, phase, after;
    };
    // The dash pattern is 27 + 4 = 31 long, and the phase is 31 minus the state: 5 gives 26 and 31
    // gives 0. A state above 31 is used as it is, 40 giving -9, and only then stored back reduced
    // by 31, as 9. A state of exactly 31 is left alone.
    for (const Case& c : {Case{5, 26, 5}, Case{31, 0, 31}, Case{40, -9, 9}}) {
        link->AnimationState(c.state);
        auto info = Routed(plain, SRect(10, 10, 20, 20), SRect(200, 10, 210, 20));
        info->SetNeighborhood(true);
        plain.SetNeighborhoodOpacity(0.25);
        RecordingDC dc;
        plain.DrawLink(&dc, *info);
        ASSERT_FALSE(dc.dashes.empty());
        EXPECT_EQ(dc.dashes[0].lengths, (std::vector<double>{27, 4}));
        EXPECT_EQ(dc.dashes[0].phase, c.phase);
        EXPECT_EQ(link->AnimationState(), c.after);
        // The line is drawn at full strength; only a label, drawn apart, fades.
        EXPECT_TRUE(dc.opacities.empty());
    }
}

TEST_F(LinkPolicyTest, LabelsStackByPriorityAndNeedReadableText) {
    // Gives the topmost inked row of the label alone, or -1 if none was drawn. Only DrawPathname
    // is called, so the line itself leaves no ink to confuse the result.
    auto inkTop = [&](int priority, int textSize) {
        plain.SetTextSize(textSize);
        auto info = Routed(plain, SRect(10, 40, 20, 50), SRect(280, 40, 290, 50), LinkInfo::kFull,
                           priority);
        RecordingDC dc;
        dc.SetFont("DejaVu Sans", 12);
        plain.DrawPathname(&dc, *info);
        return dc.InkRows().first;
    };
    const int first = inkTop(0, 12);
    // Without a visible first label, the comparisons below would be measuring from -1.
    ASSERT_GE(first, 0);
    // Each step of priority moves the label down 10 rows, which keeps labels with different
    // priorities apart.
    EXPECT_EQ(inkTop(1, 12), first + 10);
    EXPECT_EQ(inkTop(3, 12), first + 30);
    // At size 6 the label is left out altogether, as it is for an empty name.
    EXPECT_EQ(inkTop(0, 6), -1);
    link->SetName("");
    EXPECT_EQ(inkTop(0, 12), -1);
}

TEST_F(LinkPolicyTest, CurvesLeaveAlongTheirSlopesUnlessStraight) {
    const SRect from(10, 10, 40, 30), to(200, 150, 240, 170);
    const auto curved = Routed(bezier, from, to);
    const auto straight = Routed(plain, from, to);
    // More than two points means the path was sampled as a curve; the two checks after it require
    // the same ends as the straight route.
    ASSERT_GT(curved->path.Count(), 2);
    EXPECT_EQ(SPoint(curved->path[0]), SPoint(straight->path[0]));
    EXPECT_EQ(SPoint(curved->path[curved->path.Count() - 1]), SPoint(straight->path[1]));
    // The start is on the source's right side (slope 0): the curve sets off across, not down.
    const SPoint second(curved->path[1]);
    // The first step must go farther across than down, although the destination lies well below.
    EXPECT_GT(second.x - curved->path[0].h, std::abs(second.y - curved->path[0].v));

    // The style on the link overrides the policy: the Bezier policy then yields the same two
    // points as the plain one.
    link->SetStyle(LinkStyle(int(LinkStyle::kLinear)));
    const auto linear = Routed(bezier, from, to);
    ASSERT_EQ(linear->path.Count(), 2);
    EXPECT_EQ(SPoint(linear->path[1]), SPoint(straight->path[1]));
}

TEST_F(LinkPolicyTest, RoutingAgainDropsTheCachedHead) {
    auto info = Routed(bezier, SRect(10, 10, 20, 20), SRect(200, 10, 210, 20));
    RecordingDC dc;
    bezier.Draw(&dc, *info);
    ASSERT_NE(info->arrow, nullptr);
    // A head belongs to the path it was made for. If it outlived a new route, the next drawing
    // could show it at the old tip.
    bezier.Layout(*info);
    EXPECT_EQ(info->arrow, nullptr);
}

TEST_F(LinkPolicyTest, HiddenOrInvisibleLinksAreNotDrawn) {
    auto info = Routed(plain, SRect(10, 10, 20, 20), SRect(200, 10, 210, 20));
    EXPECT_TRUE(info->IsVisible());
    a->Hide(true);
    EXPECT_FALSE(info->IsVisible());
    // Shown again so that the blank image below can only be due to the path.
    Show(a);
    // One point makes no segment, so nothing may be drawn and no second point may be read.
    info->path.SetPoints(1);
    RecordingDC dc;
    plain.DrawLink(&dc, *info);
    EXPECT_EQ(dc.InkRows().first, -1);
}

TEST_F(LinkPolicyTest, LinksDrawInkInTheirColourOnTheImage) {
    RecordingDC dc;
    plain.Draw(&dc, *Routed(plain, SRect(10, 90, 20, 110), SRect(250, 90, 260, 110)));
    const auto rows = dc.InkRows();
    // Both ends are centred on row 100, so the inked rows have to include it; the head makes them
    // reach somewhat above and below.
    EXPECT_LE(rows.first, 100);
    EXPECT_GE(rows.second, 100);
    const auto stub = Routed(plain, SRect(50, 50, 70, 60), SRect(), LinkInfo::kOutStub);
    RecordingDC stubDC;
    plain.Draw(&stubDC, *stub);
    // The stub leaves from the bottom edge of its source, row 60, and nothing is inked higher up.
    EXPECT_EQ(stubDC.InkRows().first, 60);
}

// A label drawn at the policy's size 12 inks about as wide as the same text drawn at 12
// directly, whatever font the context held before: never a speck of the context's own size.
TEST_F(LinkPolicyTest, ALabelInksAsWideAsItsTextAtThePolicysSize) {
    // Scans by column and leaves a column at its first inked pixel. Both ends are inclusive, hence
    // the added one; a blank image gives 0.
    auto inkWidth = [](const RecordingDC& dc) {
        const toolbox::Canvas& canvas = dc.GetCG()->GetCanvas();
        int left = -1, right = -1;
        for (int x = 0; x < canvas.Width(); ++x)
            for (int y = 0; y < canvas.Height(); ++y)
                if (canvas.PixelAt(x, y).a != 0) {
                    if (left < 0)
                        left = x;
                    right = x;
                    break;
                }
        return left < 0 ? 0 : right - left + 1;
    };
    link->SetName("a readable label");
    plain.SetTextSize(12);
    auto info = Routed(plain, SRect(10, 40, 20, 50), SRect(280, 40, 290, 50));
    RecordingDC drawn, direct;
    drawn.SetFont("DejaVu Sans", 3); // a context that held a tiny font
    // The tiny size is set on the underlying graphics context too, so the label cannot come out
    // right by inheriting a font from either level.
    drawn.GetCG()->SelectFont("DejaVuSans", 3);
    plain.DrawPathname(&drawn, *info);
    SFont().Use(&direct, 12);
    PColor::Black().Fill(&direct);
    SRect(10, 10, 290, 40).DrawLine(&direct, UnicodeString("a readable label", true), 0);
    const int expected = inkWidth(direct);
    // Makes sure the reference itself is real text, since two blank images would also agree in
    // width.
    ASSERT_GT(expected, 60);
    EXPECT_NEAR(inkWidth(drawn), expected, 4);
}

TEST_F(LinkPolicyTest, ACurveKeptFromAnEarlierPassIsTheOneSampledAfresh) {
    struct Case {
        SRect from, to;
        int priority;
    };
    // The first two cases differ only in priority and the third swaps the ends of the first, so a
    // kept curve matched too loosely would be returned for the wrong case.
    const Case cases[] = {
        {SRect(10, 10, 70, 40), SRect(200, 150, 260, 180), 0},
        {SRect(10, 10, 70, 40), SRect(200, 150, 260, 180), 2},
        {SRect(200, 150, 260, 180), SRect(10, 10, 70, 40), 0},
        {SRect(10, 10, 70, 40), SRect(20, 150, 80, 180), 1},
    };
    // Copies the coordinates into pairs, which can be compared as a whole.
    const auto points = [](const LinkInfo& info) {
        std::vector<std::pair<int, int>> all;
        for (int i = 0; i < info.path.Count(); ++i)
            all.emplace_back(info.path[i].h, info.path[i].v);
        return all;
    };
    // Each pass in turn, so that a kept curve answers only for its own ends.
    for (int pass = 0; pass < 3; ++pass)
        for (const Case& c : cases) {
            // A new policy for each case has nothing kept and must sample, while the fixture's
            // policy sees the same ends again from the second pass on.
            BezierLinkPolicy fresh;
            const auto kept = Routed(bezier, c.from, c.to, LinkInfo::kFull, c.priority);
            const auto sampled = Routed(fresh, c.from, c.to, LinkInfo::kFull, c.priority);
            EXPECT_GT(kept->path.Count(), 2);
            EXPECT_EQ(points(*kept), points(*sampled)) << pass << " " << c.priority;
        }
}
