#pragma once
// A progress bar: a value within a range, or an indeterminate bar that animates in idle time.

#include "toolbox/framework/LControl.h"

struct EventRecord;

class LProgressBar : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("pbar");

    LProgressBar(PaneIDT paneID, Rect frame, SInt32 value = 0, SInt32 minValue = 0,
                 SInt32 maxValue = 100);

    void SetIndeterminateFlag(bool on, bool redraw = true);
    bool IsIndeterminate() const { return mIndeterminate; }
    void Start() { mAnimating = true; }
    void Stop() { mAnimating = false; }
    bool IsAnimating() const { return mAnimating; }
    // An idle event advances the animation of an indeterminate bar.
    void Idle(const EventRecord& event);
    UInt32 GetAnimationStep() const { return mAnimationStep; }

private:
    bool mIndeterminate = false;
    bool mAnimating = false;
    UInt32 mAnimationStep = 0;
};
