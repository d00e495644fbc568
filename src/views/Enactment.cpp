/*
 * Runs an animation as a fixed series of steps that subclasses fill in. Run doesn't call Wait, so
 * an overriding step must do so to keep the pace; Wait raises mStep, which the frame loop then
 * uses.
 */
#include "views/Enactment.h"

#include "foundation/STime.h"
#include "map/pane/EnactmentPane.h"
#include "map/pane/MapPane.h"
#include "platform/Window.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/HypertextView.h"

namespace {

// Releases the enactment's images however the run ends.
class StCleanup {
public:
    explicit StCleanup(Enactment* enactment) : mEnactment(enactment) {}
    ~StCleanup() { mEnactment->Cleanup(); }
    StCleanup(const StCleanup&) = delete;
    StCleanup& operator=(const StCleanup&) = delete;

private:
    Enactment* mEnactment;
};

} // namespace

Enactment::Enactment(HypertextView* view) : mView(view) {}

Enactment::~Enactment() = default;

EnactmentPane* Enactment::PaneOf(const HypertextView* view) {
    return view ? dynamic_cast<EnactmentPane*>(view->GetMapPane()) : nullptr;
}

void Enactment::Run() {
    if (!CanEnact())
        return;
    StColorState colours;
    StPenState pen;
    PenNormal();
    const RGBColor black{0, 0, 0};
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    if (mView)
        if (Window* window = mView->GetWindow())
            window->FocusDraw();
    mNextTick = STime::Ticks() + kFrameTicks;
    mStep = 1;
    // Stands before the preparing steps, so Cleanup must cope with images only partly made.
    StCleanup cleanup(this);
    ComputeCurve();
    if (!PrepareOffscreen())
        return;
    // If mStep becomes 2 during frame 3, frames 5, 7 and 9 follow and 10 is never drawn.
    for (int i = 1; i <= mFrames; i += mStep)
        Draw(i);
    Finish();
}

void Enactment::Wait() {
    // With mNextTick 100, tick 103 is late: mStep goes from 1 to 2 and the next tick is 107.
    if (STime::Ticks() > mNextTick + kFrameTicks)
        ++mStep;
    else
        STime::WaitFor(mNextTick);
    mNextTick = STime::Ticks() + kFrameTicks * UInt32(mStep);
}
