#pragma once
// Steps that the tree-shaped layouts (chart and outline) share: toggling a note's expansion,
// hiding the notes under a collapsed one, and listing a range of notes in the order the tree
// shows them.

class LayoutMap;
class Node;
class NodeVector;

namespace tree_layout {

// Flips the note's expansion; the same state goes to every descendant and to every sibling
// that has a record when asked.
void ToggleExpansion(const Node* note, LayoutMap& map, bool siblingsToo, bool descendantsToo);

// The note, its later siblings and all their descendants (adornments and what lies under
// them passed by) are marked placed and not shown; 'nilP' for one of them without a record.
void HideFrom(const Node* note, LayoutMap& map);

// The notes from `from` to `to` as the tree shows them: a collapsed note's descendants are
// passed over, and the walk ends at `to` or where the tree's shown part ends.
NodeVector RangeInTreeOrder(Node* from, Node* to, const LayoutMap& map);

} // namespace tree_layout
