#pragma once
// Notes slide sideways to where indenting will put them.

#include "model/NodeVector.h"
#include "views/Enactment.h"

class SlideEnactment : public Enactment {
public:
    static constexpr int kFrames = 5;

    SlideEnactment(HypertextView* view, const NodeVector& notes, int distance);

    void ComputeCurve() override;
    void Draw(int frame) override;

private:
    EnactmentPane* mPane; // not owned
    NodeVector mNotes;
    int mDistance;
};
