#include "views/ScaleEnactment.h"

#include "foundation/STime.h"
#include "map/pane/EnactmentPane.h"
#include "views/EnactmentStage.h"
#include "views/HypertextView.h"

#include <cmath>

namespace {

// Ticks a frame may take before the frames after it are thinned out.
constexpr UInt32 kSlowFrame = 8;

} // namespace

ScaleEnactment::ScaleEnactment(HypertextView* view, double newScale, double oldScale)
    : Enactment(view), mPane(PaneOf(view)), mStage(mPane ? mPane->Stage() : nullptr),
      mNewScale(newScale), mOldScale(oldScale) {}

bool ScaleEnactment::CanEnact() {
    // A view without a map pane has no stage to play on.
    if (mView)
        return mView->LayoutIsEnabled() && mStage;
    return mStage != nullptr;
}

void ScaleEnactment::ComputeCurve() {
    if (!mStage)
        return;
    mStart = mStage->ScrollPosition();
    mLastTick = STime::Ticks();
    mFrames = mStage->CanAnimateScale() ? kAnimatedFrames : 1;
    if (mPane && !mPane->IsVisible())
        mFrames = 1;
    mCurve.assign(std::size_t(mFrames) + 1, 0.0);
    for (int i = 0; i <= mFrames; ++i) {
        const double t = double(i) / mFrames;
        mCurve[std::size_t(i)] = t * t;
    }
    mStep = 1;
}

double ScaleEnactment::ScaleAt(int frame) const {
    if (frame < 0 || std::size_t(frame) >= mCurve.size())
        return mNewScale;
    const double c = mCurve[std::size_t(frame)];
    return c * mNewScale + (1 - c) * mOldScale;
}

void ScaleEnactment::Draw(int frame) {
    if (!mStage)
        return;
    const double scale = ScaleAt(frame);
    // From no scale there is nothing to scale the scroll place by; it stays.
    const double factor = mOldScale != 0 ? scale / mOldScale : 1.0;
    const long x = std::lround(mStart.x * factor);
    const long y = std::lround(mStart.y * factor);
    mStage->TemporaryScale(scale);
    mStage->ScrollTo(x, y, true);
    if (mPane)
        mPane->ToScreen();
    const UInt32 elapsed = STime::Ticks() - mLastTick;
    if (elapsed >= kSlowFrame)
        mStep = int(elapsed / 4);
    else if (elapsed == 0)
        STime::SlowDown(1);
    mLastTick = STime::Ticks();
}

void ScaleEnactment::Finish() {
    if (mStage)
        mStage->EndTemporaryScale();
}
