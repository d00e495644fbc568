#pragma once
// The command policy of treemaps: going inside a note just shows its contents.

#include "views/HMapCommandPolicy.h"

class TreemapCommandPolicy : public HMapCommandPolicy {
public:
    explicit TreemapCommandPolicy(HypertextView* view) : HMapCommandPolicy(view) {}

    // Shows the note's contents and selects it: no check, no history, no animation.
    void GoInside(Node* note) override;
};
