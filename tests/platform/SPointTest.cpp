#include "platform/SPoint.h"
#include "map/pane/AbstractView.h"
#include "platform/SPortPoint.h"
#include "support/TestPort.h"
#include "toolbox/display/Display.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A view whose port lies 10 right and 20 down of its local space, and whose window lies at
// (100, 200) on the screen.
class OffsetView : public AbstractView {
public:
    SPoint LocalToPortPoint(const SPoint& p) const override { return p + SPoint(10, 20); }
    SPoint PortToLocalPoint(const SPoint& p) const override { return p - SPoint(10, 20); }
    SPoint PortToGlobalPoint(const SPoint& p) const override { return p + SPoint(100, 200); }
    SPoint GlobalToPortPoint(const SPoint& p) const override { return p - SPoint(100, 200); }
};

} // namespace

TEST(SPoint, ScalesAndDividesTowardZero) {
    struct Case {
        SPoint p;
        double f;
        bool divide;
        SPoint expected;
    } cases[] = {
        {{3, -3}, 0.5, false, {1, -1}},
        {{7, -7}, 2, true, {3, -3}},
        {{5, 9}, -1.5, false, {-7, -13}},
        // Out of range and undefined results stop at the ends of the range, or become 0.
        {{1, -1}, 0, true, {INT_MAX, INT_MIN}},
        {{0, 0}, 0, true, {0, 0}},
    };
    for (const Case& c : cases) {
        const SPoint r = c.divide ? c.p / c.f : c.p * c.f;
        EXPECT_EQ(r, c.expected) << c.p.x << "," << c.p.y << " by " << c.f;
    }
    EXPECT_EQ(-SPoint(4, -5), SPoint(-4, 5));
    EXPECT_EQ(SPoint(INT_MAX, 0) + SPoint(1, 0), SPoint(INT_MIN, 0)); // wraps
}

TEST(SPoint, MeetsThePortInSixteenBits) {
    EXPECT_EQ(SPoint(70000, -70000).AsPoint().h, 4464);
    EXPECT_EQ(SPoint(70000, -70000).AsPoint().v, -4464);
    EXPECT_EQ(SPoint(Point{-2, -1}), SPoint(-1, -2));
}

TEST(SPoint, ConvertsThroughTheCurrentPort) {
    TestPort port(50, 50, Point{200, 100}); // top-left pixel at h 100, v 200
    SetOrigin(5, 5);
    EXPECT_EQ(SPoint(10, 20).LocalToGlobal(), SPoint(105, 215));
    toolbox::Display::Get().SetMouseLocation(Point{230, 140});
    EXPECT_EQ(SPoint::GetMouse(), SPoint(45, 35));
    EXPECT_EQ(SLocalPoint(nullptr, SPoint(10, 20)).GetGlobal(), SPoint(105, 215));
}

TEST(SPortPoint, ConvertsOnlyWhenMadeFromALocalPoint) {
    OffsetView view;
    EXPECT_EQ(SPortPoint(&view, SPoint(1, 2)).point, SPoint(11, 22));
    EXPECT_EQ(SPortPoint::FromPort(&view, SPoint(1, 2)).point, SPoint(1, 2));
    EXPECT_EQ(SPortPoint::FromGlobal(&view, SPoint(111, 222)).point, SPoint(11, 22));
    const SLocalPoint local = SPortPoint::FromPort(&view, SPoint(11, 22)).GetLocal();
    EXPECT_EQ(local.point, SPoint(1, 2));
    EXPECT_EQ(local.view, &view);
    EXPECT_EQ(SLocalPoint::FromGlobal(&view, SPoint(111, 222)).point, SPoint(1, 2));
}

TEST(SPortPoint, ComparesCoordinatesNotViews) {
    OffsetView a, b;
    EXPECT_TRUE(SPortPoint::FromPort(&a, SPoint(3, 4)) == SPortPoint::FromPort(&b, SPoint(3, 4)));
    EXPECT_FALSE(SPortPoint::FromPort(&a, SPoint(3, 4)) == SPortPoint::FromPort(&a, SPoint(4, 3)));
}
