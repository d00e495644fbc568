/*
 * Passes each key event to the inherited Follow with the chart's key table.
 */
#include "map/views/ChartKeyPolicy.h"

bool ChartKeyPolicy::Do(const EventRecord& event, HypertextView* view) {
    return Follow(KeyTable::Keys::kChart, event, view);
}
