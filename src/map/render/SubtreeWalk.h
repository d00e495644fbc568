#pragma once
// A walk over a note's descendants in pre-order, without recursion, so that a chain of any
// depth costs no stack: the visitor answers whether to go on into the note's children.

#include "model/Node.h"

namespace subtree_walk {

// Visits every descendant of `top` (not `top` itself) whose ancestors below `top` the visitor
// chose to enter; `enter(note)` answers whether to visit the note's children.
template <typename Enter> void Descendants(const Node* top, Enter enter) {
    if (!top)
        return;
    const Node* note = top->Son();
    while (note) {
        if (enter(note) && note->Son()) {
            note = note->Son();
            continue;
        }
        while (note != top && !note->Brother())
            note = note->Father();
        if (note == top)
            return;
        note = note->Brother();
    }
}

// The note itself, then its descendants, as above.
template <typename Enter> void Subtree(const Node* top, Enter enter) {
    if (top && enter(top))
        Descendants(top, enter);
}

} // namespace subtree_walk
