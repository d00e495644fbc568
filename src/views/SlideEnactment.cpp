/*
 * Slides notes sideways with growing speed: ComputeCurve tabulates a shift per frame, and Draw
 * applies it to each note, redraws and waits.
 */
#include "views/SlideEnactment.h"

#include "map/pane/EnactmentPane.h"

#include <cmath>

SlideEnactment::SlideEnactment(HypertextView* view, const NodeVector& notes, int distance)
    : Enactment(view), mPane(PaneOf(view)), mNotes(notes), mDistance(distance) {}

void SlideEnactment::ComputeCurve() {
    if (!mPane)
        return;
    mFrames = kFrames;
    // Whole pixels a frame, growing a little each frame: about the distance at the last.
    const double d = double((2 * mDistance) / 15);
    mCurve.assign(std::size_t(mFrames) + 1, 0.0);
    // A distance of 75 gives d = 10, so frame 3 shifts by 30 + 9 = 39; a distance below 8 gives 0
    // and no movement.
    for (int i = 0; i <= mFrames; ++i)
        mCurve[std::size_t(i)] = d * i + (d / 10) * i * i;
}

void SlideEnactment::Draw(int frame) {
    if (!mPane || frame < 0 || std::size_t(frame) >= mCurve.size())
        return;
    const int dx = int(std::lround(mCurve[std::size_t(frame)]));
    for (int i = 0; i < mNotes.size(); ++i)
        mPane->ShiftNode(mNotes[i], dx);
    mPane->Enacting();
    mPane->DrawSelf();
    mPane->ToScreen();
    Wait();
}
