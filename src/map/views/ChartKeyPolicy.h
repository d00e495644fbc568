#pragma once
// Keys of a chart: as an outline's, but Enter renames by the view's rule on separators.

#include "map/views/MapKeyPolicy.h"

class ChartKeyPolicy : public MapKeyPolicy {
public:
    bool Do(const EventRecord& event, HypertextView* view) override;
};
