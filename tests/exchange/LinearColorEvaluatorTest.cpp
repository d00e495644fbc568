#include "exchange/LinearColorEvaluator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(LinearColorEvaluator, InterpolatesBetweenTheTwoPositions) {
    auto* block = static_cast<float*>(std::malloc(10 * sizeof(float)));
    const float values[10] = {0.25f, 0.0f, 0.2f, 1.0f, 1.0f, 0.75f, 1.0f, 0.6f, 0.0f, 0.5f};
    for (int i = 0; i < 10; ++i)
        block[i] = values[i];
    struct Case {
        float t;
        float red, green, blue, alpha;
    };
    const std::vector<Case> cases = {
        {-1.0f, 0.0f, 0.2f, 1.0f, 1.0f}, // before the first position: the first colour
        {0.25f, 0.0f, 0.2f, 1.0f, 1.0f},
        {0.5f, 0.5f, 0.4f, 0.5f, 0.75f}, // half-way between the positions
        {0.75f, 1.0f, 0.6f, 0.0f, 0.5f},
        {2.0f, 1.0f, 0.6f, 0.0f, 0.5f}, // past the second: the second colour
    };
    for (const Case& c : cases) {
        float out[4] = {-1, -1, -1, -1};
        LinearColorEvaluator(block, &c.t, out);
        EXPECT_FLOAT_EQ(out[0], c.red) << c.t;
        EXPECT_FLOAT_EQ(out[1], c.green) << c.t;
        EXPECT_FLOAT_EQ(out[2], c.blue) << c.t;
        EXPECT_FLOAT_EQ(out[3], c.alpha) << c.t;
    }
    LinearColorReleaser(block); // the leak checker sees the block go
}
