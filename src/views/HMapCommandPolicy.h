#pragma once
// The command policy of charts and outlines: moves along the shown hierarchy, which climbs
// out of the window's note when it must, without animations.

#include "views/MapCommandPolicy.h"

class HMapCommandPolicy : public MapCommandPolicy {
public:
    explicit HMapCommandPolicy(HypertextView* view) : MapCommandPolicy(view) {}

    // Expands the selected note where needed and goes to its first child.
    void GoDown() override;
    // To the selected note's parent while that is shown; else the window climbs a level.
    void GoUp() override;
    void GoHome() override;
    // The last note shown in depth-first order.
    void GoEnd() override;
    void EnactGoInside(Node*) override {}
};
