#pragma once
// Pane pixels from map units: products truncated toward zero, and edges held to the 16-bit
// range of a rectangle instead of wrapping, so that a large map at a high zoom stays drawable.

#include "platform/SRect.h"

#include <cmath>
#include <cstdint>

namespace pixel_edges {

constexpr long long kLowest = -32768;
constexpr long long kHighest = 32767;

inline long long Clamp(long long v) { return v < kLowest ? kLowest : v > kHighest ? kHighest : v; }

// Toward zero; a value that is not a number counts as 0.
inline long long Truncate(double v) {
    if (std::isnan(v))
        return 0;
    if (v <= -1e15)
        return -1000000000000000LL;
    if (v >= 1e15)
        return 1000000000000000LL;
    return static_cast<long long>(v);
}

inline int Edge(double v) { return int(Clamp(Truncate(v))); }

inline void Set(SRect& r, long long left, long long top, long long right, long long bottom) {
    r.SetLeft(int(Clamp(left)));
    r.SetTop(int(Clamp(top)));
    r.SetRight(int(Clamp(right)));
    r.SetBottom(int(Clamp(bottom)));
}

inline void Offset(SRect& r, long long dx, long long dy) {
    Set(r, r.Left() + dx, r.Top() + dy, r.Right() + dx, r.Bottom() + dy);
}

} // namespace pixel_edges
