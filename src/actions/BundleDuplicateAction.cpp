/*
 * Supplies duplicates to the placing methods of the base, which run within the constructors.
 */
#include "actions/BundleDuplicateAction.h"

#include "actions/NodeDuplicateAction.h"
#include "model/Node.h"

namespace {

// Neither a null parent nor an agent takes duplicates.
bool TakesCopies(const Node* parent) { return parent && !parent->IsAgent(); }

} // namespace

BundleDuplicateAction::BundleDuplicateAction(const NodeVector& notes) : BundleCopyAction(notes, 6) {
    CopyInPlace();
}

BundleDuplicateAction::BundleDuplicateAction(Node* dragged, const NodeVector& notes, Node* parent,
                                             Node* elder)
    : BundleCopyAction(notes, 6) {
    CopyAfter(dragged, parent, elder);
}

BundleDuplicateAction::BundleDuplicateAction(Node* dragged, const NodeVector& notes, Node* parent,
                                             double x, double y)
    : BundleCopyAction(notes, 6) {
    if (TakesCopies(parent))
        CopyOnMap(dragged, parent, x, y);
}

// A null answer makes the placing loop skip just that note, so copying in place still duplicates
// the others when some stand in an agent.
Node* BundleDuplicateAction::MakeCopy(Node* note, Node* parent) const {
    return TakesCopies(parent) ? NodeDuplicateAction::MakeCopy(note, parent) : nullptr;
}
