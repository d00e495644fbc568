#pragma once
// Keys of an outline: Enter renames allowing separators, Tab indents and Shift-Tab outdents,
// Shift-Return makes a child of the selected note, and the arrows move through the tree.

#include "map/views/MapKeyPolicy.h"

class OutlineKeyPolicy : public MapKeyPolicy {
public:
    bool Do(const EventRecord& event, HypertextView* view) override;
};
