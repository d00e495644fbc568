/*
 * Scrolls the pane evenly along a line: ComputeCurve fixes the frame count and the step, Draw
 * shows one position, and Finish draws the last one if it was skipped.
 */
#include "views/ScrollEnactment.h"

#include "foundation/STime.h"
#include "map/pane/EnactmentPane.h"

#include <algorithm>
#include <cmath>

namespace {

// A thinned-out scroll draws every fifth frame.
constexpr int kSlowStep = 5;

} // namespace

ScrollEnactment::ScrollEnactment(HypertextView* view, const SPoint& target, const SPoint& start,
                                 const SPoint& offset)
    : Enactment(view), mTarget(target), mStart(start), mOffset(offset), mPane(PaneOf(view)) {}

void ScrollEnactment::ComputeCurve() {
    const double dx = double(mTarget.x) - mStart.x - mOffset.x;
    const double dy = double(mTarget.y) - mStart.y - mOffset.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // A distance of 360 takes 20 frames, 10 is raised to 2 and 2000 is cut to 60. The lower limit
    // also keeps the divisions below from dividing by zero.
    mFrames = std::clamp(int(distance / kPixelsPerFrame), kFewestFrames, kMostFrames);
    mStep = 1;
    mStepX = dx / mFrames;
    mStepY = dy / mFrames;
    mLastTick = STime::Ticks();
    mLastFrame = 0;
}

SPoint ScrollEnactment::PositionAt(int frame) const {
    const int k = std::min(frame, mFrames);
    return SPoint(int(std::lround(mStart.x + k * mStepX)), int(std::lround(mStart.y + k * mStepY)));
}

void ScrollEnactment::Draw(int frame) {
    if (!mPane)
        return;
    const SPoint p = PositionAt(frame);
    mPane->ScrollPinnedImageTo(p.x, p.y, true);
    mPane->ToScreen();
    mLastFrame = std::min(frame, mFrames);
    const UInt32 now = STime::Ticks();
    // One late frame is enough, and the wider step then lasts until the curve is computed again.
    if (mStep == 1 && now - mLastTick > Enactment::kFrameTicks)
        mStep = kSlowStep;
    mLastTick = now;
}

void ScrollEnactment::Finish() {
    if (mLastFrame < mFrames)
        Draw(mFrames);
}
