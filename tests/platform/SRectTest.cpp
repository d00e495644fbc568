#include "platform/SRect.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// left, top, right, bottom
void ExpectEdges(const SRect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.Left(), left);
    EXPECT_EQ(r.Top(), top);
    EXPECT_EQ(r.Right(), right);
    EXPECT_EQ(r.Bottom(), bottom);
}
} // namespace

TEST(SRect, WritesItsTextForm) {
    struct Case {
        SRect r;
        const char* text;
    } cases[] = {
        {SRect(10, 20, 110, 80), "Rect[ 10 20 110 80]"},
        {SRect(-5, 20, 110, 80), "Rect[ -5 20 110 80]"},
        {SRect(), "Rect[ 0 0 0 0]"},
        {SRect(70000, 0, 0, -32769), "Rect[ 4464 0 0 32767]"}, // low 16 bits of each edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.r.ToString(), c.text);
}

TEST(SRect, KeepsArgumentOrderAndSixteenBitSizes) {
    ExpectEdges(SRect(10, 20, 110, 80), 10, 20, 110, 80);
    ExpectEdges(SRect(SPoint(1, 2), SPoint(3, 4)), 1, 2, 3, 4);
    SRect r;
    r.Set(1, 2, 3, 4);
    ExpectEdges(r, 1, 2, 3, 4);
    EXPECT_EQ(SRect(-30000, 0, 30000, 10).Width(), short(60000 - 65536));
    r.SetWidth(10);
    r.SetHeight(5);
    ExpectEdges(r, 1, 2, 11, 7);
}

TEST(SRect, FindsCentresAndCorners) {
    EXPECT_EQ(SRect(-3, 0, 0, 3).Center(), SPoint(-1, 1)); // truncated toward zero
    const SRect r(10, 20, 31, 41);
    EXPECT_EQ(r.Center(), SPoint(20, 30));
    EXPECT_EQ(r.MidLeft(), SPoint(10, 30));
    EXPECT_EQ(r.MidRight(), SPoint(31, 30));
    EXPECT_EQ(r.MidTop(), SPoint(20, 20));
    EXPECT_EQ(r.MidBottom(), SPoint(20, 41));
    EXPECT_EQ(r.BotRight(), SPoint(31, 41));
    EXPECT_EQ(r.TopRight(), SPoint(31, 20));
    EXPECT_EQ(r.BotLeft(), SPoint(10, 41));
}

TEST(SRect, HitsLeftAndTopEdgesOnly) {
    const SRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.PtInRect(SPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(SPoint(30, 25)));
    EXPECT_FALSE(r.PtInRect(SPoint(15, 40)));
    EXPECT_TRUE(r.HitBy(SPoint(29, 39)));
    EXPECT_EQ(r.Pin(SPoint(99, -5)), SPoint(30, 20));
    EXPECT_EQ(r.Pin(SPoint(15, 25)), SPoint(15, 25));
}

TEST(SRect, UnitesAndIntersects) {
    ExpectEdges(SRect(5, 5, 5, 5).Union(SRect(10, 2, 10, 2)), 5, 2, 10, 5);
    const SRect a(0, 0, 10, 10), b(5, 5, 20, 20), apart(50, 50, 60, 60);
    ExpectEdges(a.Intersect(b), 5, 5, 10, 10);
    ExpectEdges(a.Intersect(apart), 0, 0, 0, 0);
    EXPECT_TRUE(a.Overlaps(b));
    EXPECT_FALSE(a.Overlaps(apart));
    EXPECT_FALSE(a.Contains(apart));
    EXPECT_FALSE(a.Contains(b));
    EXPECT_TRUE(a.Contains(SRect(2, 2, 8, 8)));
    EXPECT_FALSE(SRect(0, 0, 10, 10).Overlaps(SRect(10, 0, 20, 10))); // edges only touch
}

TEST(SRect, InsetsOffsetsAndFixesUp) {
    SRect r(0, 0, 15, 100);
    r.Inset(10, 10);
    ExpectEdges(r, 0, 0, 0, 0); // too narrow: all zero, not inverted
    r = SRect(10, 10, 50, 50);
    r.Inflate(5, 2);
    ExpectEdges(r, 5, 8, 55, 52);
    r.Offset(SPoint(65536 + 1, -2));
    ExpectEdges(r, 6, 6, 56, 50);
    r = SRect(0, 10, 10, 5);
    EXPECT_TRUE(!r);
    r.Fixup();
    ExpectEdges(r, 0, 5, 10, 10);
    r.Fixup();
    ExpectEdges(r, 0, 5, 10, 10);
    SRect inverted(10, 0, 0, 10);
    inverted.Fixup();
    ExpectEdges(inverted, 0, 0, 10, 10);
}

TEST(SRect, ScalesHalvesAwayFromZero) {
    SRect r(3, -3, 5, -5);
    const SRect scaled = r * 0.5;
    ExpectEdges(scaled, 2, -2, 3, -3);
    ExpectEdges(r, 3, -3, 5, -5); // unchanged
    r.ScaleBy(0.5);
    ExpectEdges(r, 2, -2, 3, -3);
    r = SRect(10, 20, 30, 40);
    r.UnscaleBy(2);
    ExpectEdges(r, 5, 10, 15, 20);
    r.UnscaleBy(0);
    ExpectEdges(r, 0, 0, 0, 0);
}

TEST(SRect, TakesAPanesLocalFrame) {
    ExpectEdges(SRect(static_cast<const LPane*>(nullptr)), 0, 0, 0, 0);
    LWindow window(1, "w", Rect{100, 100, 400, 500}, nullptr);
    auto* view = window.AddSubPane(std::make_unique<LView>(1, Rect{10, 20, 110, 220}));
    auto* pane =
        static_cast<LView*>(view)->AddSubPane(std::make_unique<LPane>(2, Rect{5, 5, 15, 25}));
    ExpectEdges(SRect(pane), 25, 15, 45, 25);
    ExpectEdges(SRect(&window), 0, 0, 400, 300);
}

TEST(SRect, ConvertsToAFractionalRectangle) {
    const CGRect r = SRect(10, 20, 110, 80).AsCGRect();
    EXPECT_EQ(r.origin.x, 10);
    EXPECT_EQ(r.origin.y, 20);
    EXPECT_EQ(r.size.width, 100);
    EXPECT_EQ(r.size.height, 60);
}
