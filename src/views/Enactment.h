#pragma once
// A short animation played on a window's map pane while the user waits: a curve of one value
// per frame, images prepared beforehand, frames drawn two ticks apart, and frames dropped when
// drawing falls behind. Made, run once and destroyed by its caller; the subclasses give the
// geometry.

#include "toolbox/framework/MacTypes.h"

#include <vector>

class EnactmentPane;
class HypertextView;

class Enactment {
public:
    // The frames a pane animation has unless its curve says otherwise.
    static constexpr int kFrames = 10;
    // Ticks between two frames at the first step.
    static constexpr UInt32 kFrameTicks = 2;

    explicit Enactment(HypertextView* view);
    Enactment(const Enactment&) = delete;
    Enactment& operator=(const Enactment&) = delete;
    virtual ~Enactment();

    // Plays the animation: nothing when it cannot play; no frame when its images cannot be
    // made. The pen and the images are released before it returns, also when a step throws.
    virtual void Run();
    virtual void Cleanup() {}
    virtual void ComputeCurve() {}
    virtual bool PrepareOffscreen() { return true; }
    virtual void Draw(int) {}
    virtual bool CanEnact() { return true; }
    virtual void Finish() {}
    // Paces one frame: a frame more than two ticks late makes every later frame skip one
    // more; otherwise it waits for its tick.
    virtual void Wait();

    int Frames() const { return mFrames; }
    int Step() const { return mStep; }
    // One value for each frame number from 0 to the frame count.
    const std::vector<double>& Curve() const { return mCurve; }

protected:
    // The map pane of the view as the animations reach it; null without one.
    static EnactmentPane* PaneOf(const HypertextView* view);

    HypertextView* mView; // not owned
    int mStep = 1;
    UInt32 mNextTick = 0;
    int mFrames = kFrames;
    std::vector<double> mCurve;
};
