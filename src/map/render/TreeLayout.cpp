/*
 * Works on the expanded, used and visible fields of the records in a LayoutMap, finding the notes
 * through their tree links. ToggleExpansion and HideFrom write those fields, and RangeInTreeOrder
 * reads the expansion to decide how far each step goes. No rectangle is computed here.
 */
#include "map/render/TreeLayout.h"

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/SubtreeWalk.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

namespace tree_layout {

void ToggleExpansion(const Node* note, LayoutMap& map, bool siblingsToo, bool descendantsToo) {
    LayoutInfo* info = map.Get(note);
    if (!info)
        return;
    map.Touch();
    // The new state comes from this note alone and is not flipped note by note, so a mixed group
    // ends up alike: closing an open note leaves an already closed sibling closed.
    const int state = info->expanded ? 0 : 1;
    info->expanded = state;
    if (descendantsToo)
        subtree_walk::Descendants(note, [&](const Node* n) {
            if (LayoutInfo* below = map.Get(n))
                below->expanded = state;
            return true;
        });
    // Siblings are reached through the father, which is why a root is left out. The loop meets the
    // note itself again and gives it the same state; notes below the siblings keep theirs.
    if (siblingsToo && !note->IsRoot())
        for (const Node* sibling = note->Father()->Son(); sibling; sibling = sibling->Brother())
            if (LayoutInfo* other = map.Get(sibling))
                other->expanded = state;
}

void HideFrom(const Node* note, LayoutMap& map) {
    for (const Node* sibling = note; sibling; sibling = sibling->Brother())
        subtree_walk::Subtree(sibling, [&](const Node* n) {
            if (n->IsAdornment())
                return false;
            LayoutInfo* info = ThrowIfNil_(map.Get(n));
            info->used = 1;
            info->visible = 0;
            return true;
        });
}

NodeVector RangeInTreeOrder(Node* from, Node* to, const LayoutMap& map) {
    NodeVector notes;
    Node* note = from;
    while (note) {
        notes.Add(note);
        // Tested after the note is added, so both ends belong to the range. If `to` lies under a
        // collapsed note or before `from`, the walk never meets it and runs until no note is left.
        if (note == to)
            break;
        const LayoutInfo* info = map.Get(note);
        // What is not shown open is passed over with everything below it.
        if (note->IsAdornment() || !info || !info->expanded)
            note = note->AfterDescendants();
        else
            note = note->Next();
    }
    return notes;
}

} // namespace tree_layout
