#pragma once
// A change of scale played smoothly from the old scale to the new one, keeping the scroll
// place in step; with animation off it jumps in one frame.

#include "platform/SPoint.h"
#include "views/Enactment.h"

class EnactmentStage;

class ScaleEnactment : public Enactment {
public:
    static constexpr int kAnimatedFrames = 10;

    // With a view, the stage is its map pane's.
    ScaleEnactment(HypertextView* view, double newScale, double oldScale);

    void ComputeCurve() override;
    void Draw(int frame) override;
    bool CanEnact() override;
    void Finish() override;
    virtual void SetStage(EnactmentStage* stage) { mStage = stage; }

    // The scale shown at the frame.
    double ScaleAt(int frame) const;

private:
    EnactmentPane* mPane;   // not owned
    EnactmentStage* mStage; // not owned
    double mNewScale;
    double mOldScale;
    SPoint mStart;
    UInt32 mLastTick = 0;
};
