#include "map/render/SShape.h"
#include "map/render/PathRecorder.h"
#include "platform/PColor.h"
#include "platform/QuickdrawDC.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using Vertex = PathRecorder::Vertex;

namespace {

std::vector<Vertex> VerticesOf(const SShape& shape) {
    PathRecorder rec(200, 200);
    shape.Path(&rec.dc);
    return rec.Vertices();
}

std::vector<Vertex> OutlineOf(const SShape& shape) {
    PathRecorder rec(200, 200);
    shape.Path(&rec.dc);
    return rec.Outline();
}

// A closed outline's corners: the drawing library merges a line that goes on in the
// direction of the one before it and a last line back to the start, which change nothing.
std::vector<Vertex> Corners(std::vector<Vertex> points) {
    auto same = [](const Vertex& a, const Vertex& b) {
        return std::fabs(a.x - b.x) < 1e-3 && std::fabs(a.y - b.y) < 1e-3;
    };
    if (points.size() > 1 && same(points.front(), points.back()))
        points.pop_back();
    for (bool changed = true; changed && points.size() > 2;) {
        changed = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vertex& a = points[(i + points.size() - 1) % points.size()];
            const Vertex& b = points[i];
            const Vertex& c = points[(i + 1) % points.size()];
            const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
            if (same(a, b) || (std::fabs(cross) < 1e-6 && dot > 0)) {
                points.erase(points.begin() + std::ptrdiff_t(i));
                changed = true;
                break;
            }
        }
    }
    return points;
}

void ExpectPoints(const std::vector<Vertex>& got, const std::vector<Vertex>& want,
                  const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << what << " vertex " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << what << " vertex " << i;
    }
}

void ExpectVertices(const std::vector<Vertex>& got, const std::vector<Vertex>& want,
                    const std::string& what) {
    ExpectPoints(Corners(got), Corners(want), what);
}

} // namespace

TEST(ShapePaths, PolygonsAndPlainBoxesHaveTheirVertices) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<SShape>()> make;
        std::vector<Vertex> vertices; // move, then each line; a rectangle closes by itself
    };
    const SRect box(10, 20, 110, 60);
    const std::vector<Vertex> rectangle = {{10, 20}, {110, 20}, {110, 60}, {10, 60}};
    const std::vector<Case> cases = {
        {"agent, radius 0", [&] { return std::make_unique<SAgentShape>(box, 0.0); }, rectangle},
        {"container, radius 0", [&] { return std::make_unique<SContainerShape>(box, 0.0); },
         rectangle},
        {"chart, arrow 0", [&] { return std::make_unique<SChartShape>(box, 0); }, rectangle},
        {"chart, arrow 10",
         [&] { return std::make_unique<SChartShape>(box, 10); },
         {{10, 20}, {100, 20}, {100, 30}, {110, 40}, {100, 50}, {100, 60}, {10, 60}}},
        {"diamond",
         [&] { return std::make_unique<SDiamondShape>(box); },
         {{60, 20}, {110, 40}, {60, 60}, {10, 40}}},
        // 40 by 21: the depth is lround(10.5) = 11, the point at the top plus 11.
        {"left tag 40 x 21",
         [] { return std::make_unique<SLeftTagShape>(SRect(0, 0, 40, 21)); },
         {{11, 0}, {40, 0}, {40, 21}, {11, 21}, {0, 11}}},
        {"right tag 40 x 21",
         [] { return std::make_unique<SRightTagShape>(SRect(0, 0, 40, 21)); },
         {{0, 0}, {29, 0}, {40, 11}, {29, 21}, {0, 21}}},
        // Five wide: depth 0, the point lies on the pointed edge.
        {"left tag 5 wide",
         [] { return std::make_unique<SLeftTagShape>(SRect(0, 0, 5, 20)); },
         {{0, 0}, {5, 0}, {5, 20}, {0, 20}, {0, 10}}},
        // Four wide: depth -1, the shoulders a pixel beyond the edge and the point a notch.
        {"left tag 4 wide",
         [] { return std::make_unique<SLeftTagShape>(SRect(0, 0, 4, 20)); },
         {{-1, 0}, {4, 0}, {4, 20}, {-1, 20}, {0, 10}}},
        {"right tag 4 wide",
         [] { return std::make_unique<SRightTagShape>(SRect(0, 0, 4, 20)); },
         {{0, 0}, {5, 0}, {4, 10}, {5, 20}, {0, 20}}},
        // The hexagon's points lie in the middle of the short sides, one end radius deep.
        {"hex 100 x 20",
         [] { return std::make_unique<SBiTagShape>(SRect(0, 0, 100, 20)); },
         {{0, 10}, {10, 0}, {90, 0}, {100, 10}, {90, 20}, {10, 20}, {0, 10}}},
        {"hex 20 x 100",
         [] { return std::make_unique<SBiTagShape>(SRect(0, 0, 20, 100)); },
         {{0, 10}, {10, 0}, {20, 10}, {20, 90}, {10, 100}, {0, 90}, {0, 10}}},
    };
    for (const Case& c : cases)
        ExpectVertices(VerticesOf(*c.make()), c.vertices, c.name);
}

TEST(ShapePaths, LozengeEndsAreHalfCircles) {
    // Over a square it is a circle.
    for (const Vertex& p : OutlineOf(SLozengeShape(SRect(20, 20, 80, 80))))
        EXPECT_NEAR(std::hypot(p.x - 50, p.y - 50), 30, 0.2) << p.x << "," << p.y;

    // Over 100 x 20 the ends are half circles of radius 10 joined by straight edges.
    const std::vector<Vertex> pill = OutlineOf(SLozengeShape(SRect(0, 0, 100, 20)));
    ASSERT_FALSE(pill.empty());
    for (const Vertex& p : pill) {
        if (p.x < 10 - 1e-3)
            EXPECT_NEAR(std::hypot(p.x - 10, p.y - 10), 10, 0.1) << p.x << "," << p.y;
        else if (p.x > 90 + 1e-3)
            EXPECT_NEAR(std::hypot(p.x - 90, p.y - 10), 10, 0.1) << p.x << "," << p.y;
        else
            EXPECT_TRUE(std::fabs(p.y) < 1e-3 || std::fabs(p.y - 20) < 1e-3) << p.x << "," << p.y;
    }
    const auto [left, right] = std::minmax_element(
        pill.begin(), pill.end(), [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
    EXPECT_NEAR(left->x, 0, 1e-3);
    EXPECT_NEAR(right->x, 100, 1e-3);
}

TEST(ShapePaths, RoundedCornersOfAgentsAndContainers) {
    // The agent rounds its top corners, the container its bottom ones.
    const SRect box(0, 0, 100, 60);
    auto cornerPoints = [](const std::vector<Vertex>& outline, double cx, double cy) {
        int n = 0;
        for (const Vertex& p : outline)
            if (std::fabs(p.x - cx) < 10 && std::fabs(p.y - cy) < 10 &&
                std::fabs(std::hypot(p.x - cx, p.y - cy) - 10) < 0.1)
                ++n;
        return n;
    };
    const std::vector<Vertex> agent = OutlineOf(SAgentShape(box, 10));
    EXPECT_GT(cornerPoints(agent, 10, 10), 2);
    EXPECT_GT(cornerPoints(agent, 90, 10), 2);
    EXPECT_EQ(cornerPoints(agent, 10, 50), 0);
    const std::vector<Vertex> container = OutlineOf(SContainerShape(box, 10));
    EXPECT_GT(cornerPoints(container, 10, 50), 2);
    EXPECT_GT(cornerPoints(container, 90, 50), 2);
    EXPECT_EQ(cornerPoints(container, 10, 10), 0);
}

TEST(ShapePaths, LeafCurvesFollowBaseTipAndBend) {
    // Base 1, tip 0, bend 0 over 100 x 50 (centre 50, 25; units 50 and 25).
    PathRecorder rec(200, 200);
    SLeafShape(SRect(0, 0, 100, 50), 1, 0, 0, false).Path(&rec.dc);
    const std::vector<PathRecorder::Segment> s = rec.Segments();
    ASSERT_EQ(s.size(), 6u);
    ExpectPoints(s[0].points, {{0, 25}}, "stem");
    ExpectPoints(s[1].points, {{25, 12.5}, {25, 0}, {50, 0}}, "upper stem curve");
    ExpectPoints(s[2].points, {{50, 0}, {50, 25}, {100, 25}}, "upper tip curve");
    ExpectPoints(s[3].points, {{50, 25}, {50, 50}, {50, 50}}, "lower tip curve");
    ExpectPoints(s[4].points, {{25, 50}, {25, 37.5}, {0, 25}}, "lower stem curve");

    // Widest at the centre.
    for (const Vertex& p : rec.Outline()) {
        EXPECT_LE(std::fabs(p.y - 25), 25 + 1e-3);
        if (std::fabs(p.y - 25) > 24.9) {
            EXPECT_NEAR(p.x, 50, 1) << p.x << "," << p.y;
        }
    }
    // The lower curves above mirror the upper ones about the middle line; filled, the tip
    // reaches the middle of the far edge.
    TestContext t(100, 50);
    PColor(0xFFFF, 0, 0).Fill(&t.dc);
    SLeafShape(SRect(0, 0, 100, 50), 1, 0, 0, false).Fill(&t.dc);
    // The tip narrows to the middle of the far edge.
    EXPECT_NEAR(t.At(84, 24).g, t.At(84, 25).g, 8);
    EXPECT_LT(t.At(92, 24).g, 255);
    EXPECT_EQ(t.At(92, 23).g, 255);

    // Mirrored, the stem sits at the right edge; the bend lowers the tip.
    ExpectVertices(VerticesOf(SLeafShape(SRect(0, 0, 100, 50), 1, 0, 0.4, true)),
                   {{100, 25}, {50, 0}, {0, 35}, {50, 50}, {100, 25}}, "mirrored leaf");
}

TEST(ShapePaths, LotusAndBannerAroundTheCentre) {
    // 100 x 50: half sizes 50 and 25, e = 5, y0 = (25 - 5) * bend.
    ExpectVertices(VerticesOf(SLotusShape(SRect(0, 0, 100, 50), 0.5, 0.5, 0.5, false)),
                   {{5, 30}, {100, 0}, {75, 25}, {100, 50}, {5, 40}, {5, 30}}, "lotus");
    ExpectVertices(VerticesOf(SLotusShape(SRect(0, 0, 100, 50), 0.5, 0.5, 0.5, true)),
                   {{95, 30}, {0, 0}, {25, 25}, {0, 50}, {95, 40}, {95, 30}}, "mirrored lotus");

    // k = 1 - (0.4 * 0.5 + 0.2) = 0.6; the bend changes nothing; the direction turns it over.
    const std::vector<Vertex> banner = {{0, 40}, {100, 40}, {100, 0}, {0, 0}, {0, 40}};
    ExpectVertices(VerticesOf(SBannerShape(SRect(0, 0, 100, 50), 0.5, 0.5, 0, false)), banner,
                   "banner");
    ExpectVertices(VerticesOf(SBannerShape(SRect(0, 0, 100, 50), 0.5, 0.5, 0.9, false)), banner,
                   "banner, bent");
    ExpectVertices(VerticesOf(SBannerShape(SRect(0, 0, 100, 50), 0.5, 0.5, 0, true)),
                   {{0, 10}, {100, 10}, {100, 50}, {0, 50}, {0, 10}}, "banner turned over");
}

TEST(ShapePaths, TriangleLeavesItsTransformationMoved) {
    const STriangleShape triangle(SRect(10, 10, 18, 20), true);
    ExpectVertices(VerticesOf(triangle), {{10, 10}, {18, 15}, {10, 20}}, "pointing right");
    ExpectVertices(VerticesOf(STriangleShape(SRect(10, 10, 18, 20), false)),
                   {{18, 10}, {10, 15}, {18, 20}}, "pointing left");

    // After a fill the unit square stays in place: its (1, 0) is the tip.
    PathRecorder rec;
    triangle.Fill(&rec.dc);
    const CGPoint tip = rec.cg()->UserToDevice({1, 0});
    EXPECT_NEAR(tip.x, 18, 1e-3);
    EXPECT_NEAR(tip.y, 15, 1e-3);
}

TEST(ShapePaths, FillClipAndFrameOnAContext) {
    const PColor red(0xFFFF, 0, 0);
    // The bubble's tail overlaps its body without cutting a hole in it.
    {
        TestContext t(100, 100);
        red.Fill(&t.dc);
        SBubbleShape(SRect(0, 0, 100, 100)).Fill(&t.dc);
        EXPECT_EQ(t.At(50, 30).g, 0);
        EXPECT_EQ(t.At(50, 60).g, 0) << "where the tail crosses the body";
        EXPECT_EQ(t.At(40, 92).g, 0) << "the tail's end";
        EXPECT_EQ(t.At(80, 95), TestPort::kWhite);
        EXPECT_EQ(t.At(3, 3), TestPort::kWhite);
    }
    // The cloud: its puffs joined, the corners left out.
    {
        TestContext t(100, 100);
        red.Fill(&t.dc);
        SCloudShape(SRect(0, 0, 100, 100)).Fill(&t.dc);
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{33, 33}, {55, 55}, {60, 25}})
            EXPECT_EQ(t.At(x, y).g, 0) << x << "," << y;
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{98, 2}, {2, 98}, {98, 98}})
            EXPECT_EQ(t.At(x, y), TestPort::kWhite) << x << "," << y;
    }
    // A clip keeps painting inside the outline; a frame strokes only the outline.
    {
        TestContext t;
        t.dc.Save();
        SDiamondShape(SRect(10, 10, 90, 70)).Clip(&t.dc);
        SRect(0, 0, 100, 80).Fill(&t.dc, red, 1.0);
        t.dc.Restore();
        EXPECT_EQ(t.At(50, 40).g, 0);
        EXPECT_EQ(t.At(12, 12), TestPort::kWhite);
    }
    {
        TestContext t;
        red.Stroke(&t.dc);
        t.dc.PenSize(4);
        SLozengeShape(SRect(10, 10, 90, 70)).Frame(&t.dc);
        EXPECT_EQ(t.At(50, 11).g, 0);
        EXPECT_EQ(t.At(50, 40), TestPort::kWhite);
    }
}

TEST(ShapePaths, NothingHappensOnAPortContext) {
    TestPort port;
    QuickdrawDC qd;
    const SBubbleShape bubble(SRect(10, 10, 90, 70));
    bubble.Fill(&qd);
    bubble.Frame(&qd);
    bubble.Clip(&qd);
    for (int y = 0; y < 80; y += 5)
        for (int x = 0; x < 100; x += 5)
            ASSERT_EQ(port.At(x, y), TestPort::kWhite) << x << "," << y;
}

TEST(ShapePaths, EmptyRectanglesGiveNoOutline) {
    // A zero side would divide by zero or squash the unit space; nothing is traced.
    for (const SRect& r : {SRect(10, 10, 10, 50), SRect(10, 10, 60, 10)}) {
        EXPECT_TRUE(VerticesOf(SLozengeShape(r)).empty());
        EXPECT_TRUE(VerticesOf(SBiTagShape(r)).empty());
        EXPECT_TRUE(VerticesOf(SLeafShape(r, 0.5, 0.5, 0, false)).empty());
        EXPECT_TRUE(VerticesOf(STriangleShape(r, true)).empty());
    }
}
