/*
 * Carries out map-window commands on the view and its map pane. Paging and next/previous go to
 * helpers of the base class, while going up and inside run an animation first if Enacting() allows
 * it.
 */
#include "views/MapCommandPolicy.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "model/Node.h"
#include "views/GoInsideEnactment.h"
#include "views/GoUpEnactment.h"
#include "views/HypertextView.h"

void MapCommandPolicy::SelectAll() {
    Node* parent = GetParentNode();
    MapPane* pane = GetMapPane();
    Hypertext* hypertext = GetHypertext();
    if (!parent || !pane || !hypertext)
        return;
    StChanges batch(hypertext);
    bool first = true;
    for (Node* note = parent->Next(); note && note->IsDescendedFrom(parent); note = note->Next()) {
        if (!pane->CanSelect(note))
            continue;
        // Only the first note passes false. If the pane can select none, Select is not called at
        // all.
        note->Select(!first);
        first = false;
    }
}

void MapCommandPolicy::PageUp() { PageMap(false); }

void MapCommandPolicy::PageDown() { PageMap(true); }

void MapCommandPolicy::GoNext() { GoNextShown(); }

void MapCommandPolicy::GoPrevious() { GoPreviousShown(); }

void MapCommandPolicy::GoUp() {
    Node* parent = GetParentNode();
    if (!parent || parent->IsRoot())
        return;
    if (Enacting())
        GoUpEnactment(GetView()).Run();
    // The animation has to come before this, while the view still shows the inner map; scrolling
    // comes after, once the container's map is shown.
    GetView()->GoTo(parent, 0, false);
    if (MapPane* pane = GetMapPane()) {
        pane->ScrollTo(parent, false);
        pane->Refresh();
    }
}

void MapCommandPolicy::EnactGoInside(Node* note) {
    if (!note || !Enacting())
        return;
    GoInsideEnactment(GetView(), note).Run();
    if (MapPane* pane = GetMapPane())
        pane->Refresh();
}
