/*
 * Sets the border as a number and reports each change, both doing and undoing, through Changed.
 */
#include "actions/BundleBorderWidthAction.h"

#include "model/Node.h"
#include "model/NodeVector.h"

BundleBorderWidthAction::BundleBorderWidthAction(const NodeVector& notes, int width)
    : NodeBundleAction(notes, 33, false, false), mWidth(width) {
    // Read before the first DoOne, which overwrites the only other record of the width.
    for (Node* note : Notes())
        mOld[note] = note->GetLong("Border");
}

void BundleBorderWidthAction::DoOne(Node* note) {
    note->SetLong("Border", mWidth);
    note->Changed(Node::kChangeNote);
}

void BundleBorderWidthAction::UndoOne(Node* note) {
    note->SetLong("Border", mOld[note]);
    note->Changed(Node::kChangeNote);
}
