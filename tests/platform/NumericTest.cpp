#include "platform/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Rounding agrees with the library's, halves away from zero, at the halves, next to them, past
// the range of whole 32-bit numbers and for values that are not numbers.
TEST(Numeric, RoundsAsTheLibraryDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double below = std::nextafter(0.5, 0.0);
    const double values[] = {0.0,           -0.0,          0.5,
                             -0.5,          1.5,           -1.5,
                             2.5,           -2.5,          below,
                             -below,        1.0 + below,   -1.0 - below,
                             32767.5,       -32768.5,      2147483646.5,
                             2147483647.4,  -2147483648.4, -2147483648.5,
                             4503599627370495.5, -4503599627370495.5, 4503599627370497.0,
                             1e300,         -1e300,        inf,
                             -inf,          std::nan("")};
    for (double v : values) {
        SCOPED_TRACE(v);
        const std::int32_t expected = platform::Saturate(std::round(v));
        EXPECT_EQ(platform::Round(v), expected);
    }
}
