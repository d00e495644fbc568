/*
 * Passes scroll requests to the view's map pane, which holds the position; without a pane each
 * call does nothing, and GetMapScrollPosition leaves p as it came.
 */
#include "views/MapMapPolicy.h"

#include "map/pane/MapPane.h"

void MapMapPolicy::GetMapScrollPosition(SPoint32& p) const {
    if (const MapPane* pane = GetPane())
        pane->GetScrollPosition(p);
}

void MapMapPolicy::SetMapScrollPosition(const SPoint32&) {
    if (MapPane* pane = GetPane())
        pane->ScrollToRememberedPlace();
}

void MapMapPolicy::ScrollTo(const Node* note) {
    if (MapPane* pane = GetPane())
        pane->ScrollTo(note, true);
}

void MapMapPolicy::DontRecordScroll(bool on) {
    if (MapPane* pane = GetPane())
        pane->DontRecordScroll(on);
}
