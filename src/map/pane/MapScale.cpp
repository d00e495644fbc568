#include "map/pane/MapScale.h"

#include "map/render/Scalable.h"

#include <cmath>

namespace {

// Five to the power 1.5: step 5 lands on the standard scale.
constexpr double kStandardStep = 11.180339887498949;

} // namespace

double MapScale::StandardScale() const { return mPolicy ? mPolicy->StandardScale() : 1.0; }

double MapScale::MinimumScale() const { return mPolicy ? mPolicy->MinScale() : 0.0; }

void MapScale::SetTemporaryScale(double s) {
    mTemporaryScale = s;
    mTemporary = true;
}

double MapScale::Scale() const {
    if (mTemporary)
        return mTemporaryScale;
    // Below step 0 the power of the step has no value: the map stays at its smallest.
    if (mSetting <= 0)
        return MinimumScale();
    const double s = mSetting;
    const double min = MinimumScale();
    return min + (StandardScale() - min) * s * std::sqrt(s) / kStandardStep;
}

double MapScale::RelativeScale() const { return Scale() / StandardScale(); }

SPoint MapScale::Scale(const SPoint& p) const { return p * Scale(); }
