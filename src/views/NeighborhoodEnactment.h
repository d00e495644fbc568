#pragma once
// The dimming of the notes outside the link neighbourhood fades in or out.

#include "views/Enactment.h"

class NeighborhoodEnactment : public Enactment {
public:
    static constexpr int kFrames = 5;

    NeighborhoodEnactment(HypertextView* view, double opacity);

    void ComputeCurve() override;
    void Draw(int frame) override;
    // Only on a pane where neighbourhood fading applies.
    bool CanEnact() override;

private:
    EnactmentPane* mPane; // not owned
    double mOpacity;
};
