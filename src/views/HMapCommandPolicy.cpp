/*
 * Works out which note a move lands on in the shown hierarchy and leaves the move itself to GoTo.
 * GoUp may first shift the window to a higher note.
 */
#include "views/HMapCommandPolicy.h"

#include "map/pane/MapPane.h"
#include "model/Node.h"
#include "views/HypertextView.h"

void HMapCommandPolicy::GoDown() { GoToFirstChild(); }

void HMapCommandPolicy::GoUp() {
    Node* parent = GetParentNode();
    if (!parent)
        return;
    Node* note = GetSelectedCell();
    Node* up = note && !note->IsRoot() ? note->Father() : nullptr;
    if (up && up->IsDescendedFrom(parent)) {
        GoTo(up, 0);
        return;
    }
    if (parent->IsRoot())
        return;
    // The window climbs even when nothing is selected; then there is no note to go to.
    GetView()->SetParent(parent->Father());
    if (up) {
        GetView()->DoGoTo(up, 0);
        GoTo(up, 0);
    }
}

void HMapCommandPolicy::GoHome() {
    Node* parent = GetParentNode();
    if (!parent)
        return;
    GoTo(IsInView(parent) ? parent : parent->Son(), 0);
}

void HMapCommandPolicy::GoEnd() {
    Node* parent = GetParentNode();
    MapPane* pane = GetMapPane();
    if (!parent || !pane)
        return;
    // The window shows its own note's contents whether or not the pane counts it expanded.
    Node* last = parent;
    // Follows the last child at each level: in a window on P with children A and B, where B is
    // expanded and holds C, the walk goes P, B, C. A collapsed B ends it at B.
    for (;;) {
        Node* child = last->YoungestSon();
        if (!child || !IsInView(child) || (last != parent && !pane->IsExpanded(last)))
            break;
        last = child;
    }
    GoTo(last, 0);
}
