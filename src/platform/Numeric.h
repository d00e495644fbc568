#pragma once
// Conversions of computed coordinates and channels to whole numbers. Values beyond the range
// of a 32-bit integer stop at its ends and a value that is not a number becomes 0, so that no
// input, however odd, makes the conversion itself undefined.

#include <cmath>
#include <cstdint>

namespace platform {

inline std::int32_t Saturate(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return std::int32_t(v);
}

// Toward zero.
inline std::int32_t Truncate(double v) { return Saturate(v); }

// To the nearest, halves away from zero, as std::round but without the library call: the
// sampled curves of a map's links round hundreds of thousands of points a layout pass.
inline double RoundHalfAway(double v) {
    // From 2^52 up every double is whole; a value that is not a number stays one.
    if (!(std::fabs(v) < 4503599627370496.0))
        return v;
    // Both exact: the whole part fits 64 bits, and what is left of it is representable. No
    // branch on the half, which falls either way as often as not.
    const double whole = double(std::int64_t(v));
    const double rest = v - whole;
    return whole + double(rest >= 0.5) - double(rest <= -0.5);
}

inline std::int32_t Round(double v) { return Saturate(RoundHalfAway(v)); }

} // namespace platform
