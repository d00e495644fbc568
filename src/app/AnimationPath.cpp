#include "app/AnimationPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kDefaultSteps = 10;
constexpr double kLeastAcceleration = -190.0;

int16_t Coordinate(double value) {
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    if (std::isnan(value))
        return 0;
    return static_cast<int16_t>(std::trunc(std::clamp(value, lo, hi)));
}

} // namespace

AnimationPath::AnimationPath(double startH, double startV, double endH, double endV, int steps)
    : mSteps(std::max(steps, 0)), mStartV(Coordinate(startV)), mStartH(Coordinate(startH)),
      mEndV(Coordinate(endV)), mEndH(Coordinate(endH)) {}

void AnimationPath::Accelerate(double a) {
    if (std::isnan(a))
        return;
    mFactor = std::max(a, kLeastAcceleration) / 100.0 + 1.0;
}

void AnimationPath::Compute() {
    if (mComputed)
        return;
    mComputed = true;
    if (mSteps == 0)
        mSteps = kDefaultSteps;
    const double f = mFactor;
    const double dh = double(mEndH) - mStartH;
    const double dv = double(mEndV) - mStartV;
    mX.resize(size_t(mSteps));
    mY.resize(size_t(mSteps));
    for (int k = 1; k <= mSteps; ++k) {
        const double t = double(k) / mSteps;
        // Covers the whole way at t = 1; the speed runs from 2/(f+1) to 2f/(f+1).
        const double s = (2.0 * t + (f - 1.0) * t * t) / (f + 1.0);
        mX[size_t(k - 1)] = mStartH + dh * s;
        mY[size_t(k - 1)] = mStartV + dv * s;
    }
    // The last point is the end point exactly, whatever the rounding of s(1).
    mX.back() = mEndH;
    mY.back() = mEndV;
}

int AnimationPath::Clamped(int i) const { return std::clamp(i, 0, mSteps - 1); }

double AnimationPath::X(int i) {
    Compute();
    return mX[size_t(Clamped(i))];
}

double AnimationPath::Y(int i) {
    Compute();
    return mY[size_t(Clamped(i))];
}
