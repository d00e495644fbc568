/*
 * Expresses opacity as a grey weight, set before blending starts: 1.0 gives 65535.
 */
#include "platform/QuickdrawDC.h"

#include "platform/Numeric.h"

void QuickdrawDC::Opacity(double a) const {
    const unsigned long level = static_cast<UInt32>(platform::Truncate(a * 65535));
    const PColor weight(level, level, level);
    weight.Opaque();
    weight.Blend();
}
