/*
 * Checks the points a path yields between two ends: their spacing, the clamping of the
 * acceleration factor, and the limits on steps, indexes and coordinates. A path is given its ends
 * and step count, optionally accelerated, then read by index. Acceleration must come before the
 * first read, because reading fixes the points.
 */
#include "app/AnimationPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Xs(AnimationPath& path) {
    std::vector<double> xs;
    for (int i = 0; i < path.Steps(); ++i)
        xs.push_back(path.X(i));
    return xs;
}

TEST(AnimationPath, EvenMoveCoversEqualSharesAndEndsAtTheEndPoint) {
    AnimationPath path(0, 0, 100, 0, 4);
    EXPECT_EQ(Xs(path), (std::vector<double>{25, 50, 75, 100}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(path.Y(i), 0);
}

TEST(AnimationPath, AccelerationFactorIsClampedPercentage) {
    struct Case {
        double percent, factor;
    } cases[] = {{0, 1}, {100, 2}, {-50, 0.5}, {-190, -0.9}, {-500, -0.9}};
    for (const Case& c : cases) {
        AnimationPath path(0, 0, 0, 0, 1);
        path.Accelerate(c.percent);
        EXPECT_DOUBLE_EQ(path.Factor(), c.factor) << c.percent;
    }
}

TEST(AnimationPath, SpeedingUpCoversLessAtFirst) {
    AnimationPath path(0, 0, 90, 0, 2);
    path.Accelerate(100);
    // 37.5 is what a speed rising evenly from 1 to 2 gives: the halves average 1.25 and 1.75, so
    // the first covers 90 * 1.25 / 3.
    EXPECT_DOUBLE_EQ(path.X(0), 37.5);
    EXPECT_DOUBLE_EQ(path.X(1), 90);
}

TEST(AnimationPath, LeastFactorOvershootsAndComesBack) {
    AnimationPath path(0, 0, 0, 100, 10);
    path.Accelerate(-500);
    double highest = 0;
    for (int i = 0; i < 10; ++i)
        highest = std::max(highest, path.Y(i));
    EXPECT_GT(highest, 100);
    EXPECT_DOUBLE_EQ(path.Y(9), 100);
    EXPECT_GT(path.Y(8), path.Y(9)); // returning to the end from beyond it
}

TEST(AnimationPath, NoOrNegativeStepsMakeTen) {
    for (int steps : {0, -3}) {
        AnimationPath path(0, 0, 10, 20, steps);
        path.Compute();
        EXPECT_EQ(path.Steps(), 10) << steps;
        EXPECT_DOUBLE_EQ(path.X(9), 10);
        EXPECT_DOUBLE_EQ(path.Y(9), 20);
        EXPECT_DOUBLE_EQ(path.X(0), 1);
    }
}

TEST(AnimationPath, ComputedOnceSoLaterAccelerationKeepsThePoints) {
    AnimationPath path(0, 0, 100, 0, 4);
    EXPECT_EQ(path.X(0), 25);
    path.Accelerate(100);
    path.Compute();
    EXPECT_EQ(path.X(0), 25);
}

TEST(AnimationPath, IndexOutsideThePathAnswersTheNearestPoint) {
    AnimationPath path(0, 0, 100, 40, 4);
    // Index 0 is the end of the first step, so -1 answers 25 and not the starting 0.
    EXPECT_EQ(path.X(-1), 25);
    EXPECT_EQ(path.X(4), 100);
    EXPECT_EQ(path.Y(1000), 40);
}

TEST(AnimationPath, CoordinatesAreTruncatedAndHeldToSixteenBits) {
    AnimationPath path(10.9, -5.9, 40000.0, -1e12, 1);
    EXPECT_EQ(path.X(0), 32767);
    EXPECT_EQ(path.Y(0), -32768);
    // Truncation goes toward zero: -5.9 becomes -5, where rounding down would give -6.
    AnimationPath truncated(0.0, 0.0, 10.9, -5.9, 1);
    EXPECT_EQ(truncated.X(0), 10);
    EXPECT_EQ(truncated.Y(0), -5);
}

} // namespace
