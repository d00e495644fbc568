/*
 * Fades the pane's neighbourhood opacity from its current value to a given one; ComputeCurve must
 * fill mCurve before Draw, which ignores frames outside it.
 */
#include "views/NeighborhoodEnactment.h"

#include "map/pane/EnactmentPane.h"

NeighborhoodEnactment::NeighborhoodEnactment(HypertextView* view, double opacity)
    : Enactment(view), mPane(PaneOf(view)), mOpacity(opacity) {}

bool NeighborhoodEnactment::CanEnact() { return mPane && mPane->EnactNeighborhoods(); }

void NeighborhoodEnactment::ComputeCurve() {
    if (!mPane)
        return;
    const double start = mPane->NeighborhoodOpacity();
    mFrames = kFrames;
    mCurve.assign(std::size_t(mFrames) + 1, 0.0);
    // Both ends are included, giving six values: from 1.0 to 0.5 they run 1.0, 0.9, 0.8, 0.7, 0.6,
    // 0.5.
    for (int i = 0; i <= mFrames; ++i)
        mCurve[std::size_t(i)] = start + (mOpacity - start) * i / mFrames;
}

void NeighborhoodEnactment::Draw(int frame) {
    if (!mPane || frame < 0 || std::size_t(frame) >= mCurve.size())
        return;
    mPane->SetNeighborhoodOpacity(mCurve[std::size_t(frame)]);
    mPane->DrawSelf();
    mPane->ToScreen();
    Wait();
}
