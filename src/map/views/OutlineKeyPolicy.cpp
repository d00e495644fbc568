/*
 * Runs the shared key following over the outline's own key table.
 */
#include "map/views/OutlineKeyPolicy.h"

bool OutlineKeyPolicy::Do(const EventRecord& event, HypertextView* view) {
    return Follow(KeyTable::Keys::kOutline, event, view);
}
