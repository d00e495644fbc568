/*
 * Checks regions made from rectangles and from loose edges, by comparing them whole or asking
 * about single pixels.
 */
#include "toolbox/gfx/Region.h"

#include <gtest/gtest.h>

using toolbox::Region;

TEST(Region, CombinesRectangles) {
    const Region a = Region::FromRect(Rect{0, 0, 10, 10});
    const Region b = Region::FromRect(Rect{5, 5, 15, 15});
    const Region both = a.Intersect(b);
    EXPECT_EQ(both, Region::FromRect(Rect{5, 5, 10, 10}));
    const Region either = a.Union(b);
    EXPECT_TRUE(either.Contains(12, 12));
    // This pixel is inside the union's bounds but in neither square, so the union is no mere
    // bounding box.
    EXPECT_FALSE(either.Contains(12, 2));
    EXPECT_EQ(either.Bounds().right, 15);
    const Region one = a.Xor(b);
    EXPECT_FALSE(one.Contains(7, 7));
    EXPECT_TRUE(one.Contains(2, 7));
    EXPECT_TRUE(a.Xor(a).IsEmpty());
    // Top and bottom are both 5, so there is no height.
    EXPECT_TRUE(Region::FromRect(Rect{5, 5, 5, 10}).IsEmpty());
}

TEST(Region, EnclosesWhatItsEdgesSurroundByPixelCentres) {
    // A triangle: right angle at the top left, legs of 10.
    const Region tri = Region::FromEdges({{0, 0, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}});
    // A pixel counts by its centre, inside where x + y is under 10: (8, 0) gives 8.5 + 0.5 = 9,
    // while (8, 8) gives 17.
    EXPECT_TRUE(tri.Contains(0, 0));
    EXPECT_TRUE(tri.Contains(8, 0));
    EXPECT_FALSE(tri.Contains(8, 8));
    EXPECT_FALSE(tri.Contains(10, 0));
    // Edges in any order, some repeated twice, cancel as they should.
    const Region square = Region::FromEdges(
        {{0, 4, 0, 0}, {4, 0, 4, 4}, {0, 0, 4, 0}, {4, 4, 0, 4}, {1, 1, 3, 3}, {3, 3, 1, 1}});
    // The diagonal from (1, 1) to (3, 3) is there once each way and leaves no trace.
    EXPECT_EQ(square, Region::FromRect(Rect{0, 0, 4, 4}));
}
