#pragma once
// The keys of the application's map: as a map window's, but Return makes the note through
// the window itself, after the viewed note's last child when nothing is selected.

#include "map/views/MapKeyPolicy.h"

class LarchMapKeyPolicy : public MapKeyPolicy {
public:
    void CreateNear(Node* note, HypertextView* view) override;
};
