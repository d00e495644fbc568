/*
 * Blends two colours linearly between their positions and holds the nearer colour outside them.
 */
#include "exchange/LinearColorEvaluator.h"

#include <cstdlib>

void LinearColorEvaluator(void* info, const float* in, float* out) {
    const float* block = static_cast<const float*>(info);
    const float position0 = block[0], position1 = block[5];
    const float* first = block + 1;
    const float* second = block + 6;
    const float t = in[0];
    if (t <= position0) {
        for (int i = 0; i < 4; ++i)
            out[i] = first[i];
    } else if (t <= position1) {
        // Here t is above position0 and at most position1, so the divisor is not zero: from 0.2 to
        // 0.6, t = 0.3 gives f = 0.25.
        const float f = (t - position0) / (position1 - position0);
        for (int i = 0; i < 4; ++i)
            out[i] = first[i] + f * (second[i] - first[i]);
    } else {
        for (int i = 0; i < 4; ++i)
            out[i] = second[i];
    }
}

void LinearColorReleaser(void* info) { std::free(info); }
