/*
 * Moves a note between two recorded places, each a parent, an elder sibling and a map point. The
 * constructors fill in whichever of sibling or point the caller did not give, and redo and undo
 * then only apply them.
 */
#include "actions/NodeMoveAction.h"

#include "model/Node.h"

NodeMoveAction::NodeMoveAction(Node* note, Node* newParent, double x, double y)
    : NodeAction(note, 3, false), mNewParent(newParent), mNewX(x), mNewY(y) {
    mTarget = note;
    RecordOld(note);
    if (newParent)
        mNewElder = newParent->PreceedsInMap(note, x, y);
}

NodeMoveAction::NodeMoveAction(Node* note, Node* newParent, Node* newElder)
    : NodeAction(note, 3, false), mNewParent(newParent), mNewElder(newElder) {
    mTarget = note;
    RecordOld(note);
    if (!note)
        return;
    // A note cannot follow itself, so the sibling now before it is used.
    if (mNewElder == note)
        mNewElder = note->ElderBrother();
    Node* next = mNewElder ? mNewElder->Brother() : (newParent ? newParent->Son() : nullptr);
    // Nor can it bound its own gap, so the sibling after it does.
    if (next == note)
        next = note->Brother();
    // Already right after that sibling, the note keeps its map point.
    if (mNewElder && note->ElderBrother() == mNewElder) {
        mNewX = mOldX;
        mNewY = mOldY;
    } else {
        note->CalculateMapPosition(newParent, mNewElder, next, mNewX, mNewY);
    }
}

void NodeMoveAction::RecordOld(Node* note) {
    if (!note)
        return;
    mOldParent = note->Father();
    mOldElder = note->ElderBrother();
    mWasHidden = note->IsHidden();
    note->GetPosition(mOldX, mOldY);
}

NodeMoveAction::~NodeMoveAction() {
    if (mWasHidden && mTarget && mTarget->IsHidden())
        delete mTarget;
}

void NodeMoveAction::RedoSelf() {
    if (!mTarget)
        return;
    mTarget->DoMoveToInternal(mNewParent, mNewElder, mNewX, mNewY);
    if (mWasHidden)
        mTarget->Hide(false);
}

void NodeMoveAction::UndoSelf() {
    if (!mTarget)
        return;
    // A note that began hidden is only hidden again; it is not moved back.
    if (mWasHidden) {
        mTarget->Hide(true);
        return;
    }
    mTarget->DoMoveToInternal(mOldParent, mOldElder, mOldX, mOldY);
}
