#pragma once
// Keys of a treemap: Return makes no note; the rest are a map's.

#include "map/views/MapKeyPolicy.h"

class TreemapKeyPolicy : public MapKeyPolicy {
public:
    bool Do(const EventRecord& event, HypertextView* view) override;
};
