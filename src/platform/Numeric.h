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

// To the nearest, halves away from zero.
inline std::int32_t Round(double v) { return Saturate(std::round(v)); }

} // namespace platform
