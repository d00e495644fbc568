/*
 * Runs the shared key following over the treemap's own key table.
 */
#include "map/views/TreemapKeyPolicy.h"

bool TreemapKeyPolicy::Do(const EventRecord& event, HypertextView* view) {
    return Follow(KeyTable::Keys::kTreemap, event, view);
}
