#pragma once
// The pane scrolls in a straight line from where it is to the target less an offset, in
// more frames the farther it goes.

#include "platform/SPoint.h"
#include "views/Enactment.h"

class ScrollEnactment : public Enactment {
public:
    static constexpr int kPixelsPerFrame = 18;
    static constexpr int kFewestFrames = 2;
    static constexpr int kMostFrames = 60;

    ScrollEnactment(HypertextView* view, const SPoint& target, const SPoint& start,
                    const SPoint& offset);

    void ComputeCurve() override;
    void Draw(int frame) override;
    // A run whose frames were thinned out ends on the target all the same.
    void Finish() override;

    // The scroll position of the frame.
    SPoint PositionAt(int frame) const;

private:
    SPoint mTarget;
    SPoint mStart;
    SPoint mOffset;
    EnactmentPane* mPane; // not owned
    double mStepX = 0.0;
    double mStepY = 0.0;
    UInt32 mLastTick = 0;
    int mLastFrame = 0;
};
