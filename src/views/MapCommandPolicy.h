#pragma once
// The command policy of map windows: moves in the map's order, paging the map, going up to
// the container's map and the animations of going inside and up.

#include "views/CommandPolicy.h"

class MapCommandPolicy : public CommandPolicy {
public:
    explicit MapCommandPolicy(HypertextView* view) : CommandPolicy(view) {}

    // Every note of the map the pane can select, in one change batch.
    void SelectAll() override;
    // A page less 32 pixels of overlap.
    void PageUp() override;
    void PageDown() override;
    void GoNext() override;
    void GoPrevious() override;
    // The map of the container, with the note shown before selected.
    void GoUp() override;
    void EnactGoInside(Node* note) override;
};
