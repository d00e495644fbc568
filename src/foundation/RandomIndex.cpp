#include "foundation/RandomIndex.h"

#include <algorithm>
#include <cstdlib>

void RandomIndex::Seed(unsigned seed) { std::srand(seed); }

long RandomIndex::Draw() { return std::rand(); }

long RandomIndex::Of(long count, long draw) {
    if (count <= 0)
        return 0;
    draw = std::clamp(draw, 0L, kLargestDraw);
    // Divided by one more than the largest draw, so the largest lands on the last position.
    return long((long long)draw * count / (kLargestDraw + 1LL));
}
