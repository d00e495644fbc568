/*
 * Writes one new value to the Lock attribute of each note, and records each note's locked state
 * beforehand so that undo can restore a mixed selection.
 */
#include "actions/BundleLockAction.h"

#include "model/Node.h"
#include "model/NodeVector.h"

BundleLockAction::BundleLockAction(const NodeVector& notes, bool lock)
    : NodeBundleAction(notes, 35, false, false), mLock(lock) {
    for (Node* note : Notes())
        mOld[note] = note->IsLocked();
}

void BundleLockAction::DoOne(Node* note) {
    note->SetBoolean("Lock", mLock);
    note->Changed(Node::kChangeNote);
}

void BundleLockAction::UndoOne(Node* note) {
    note->SetBoolean("Lock", mOld[note]);
    note->Changed(Node::kChangeNote);
}
