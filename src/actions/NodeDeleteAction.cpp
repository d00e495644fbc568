/*
 * Deletes a note by hiding it, and keeps the parent, elder sibling and map position read at
 * construction, so that undo can put it back before showing and selecting it.
 */
#include "actions/NodeDeleteAction.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"

NodeDeleteAction::NodeDeleteAction(Node* note)
    : NodeAction(note, 4, false), mParent(note ? note->Father() : nullptr),
      mElder(note ? note->ElderBrother() : nullptr) {
    mTarget = note;
    if (note)
        note->GetPosition(mX, mY);
}

NodeDeleteAction::~NodeDeleteAction() {
    // A note that has been shown again by other means is left alone, as is one whose deletion was
    // undone.
    if (IsDone() && mTarget && mTarget->IsHidden())
        delete mTarget;
}

void NodeDeleteAction::RedoSelf() {
    if (!mTarget)
        return;
    // Only a user's delete reaches the services that keep copies of notes.
    if (Hypertext* hypertext = mTarget->GetHypertext(); hypertext && mTarget->CanEdit())
        hypertext->UserDeleting(mTarget);
    mTarget->Hide(true);
}

void NodeDeleteAction::UndoSelf() {
    if (!mTarget)
        return;
    StChanges batch(mTarget);
    mTarget->DoMoveToInternal(mParent, mElder, mX, mY);
    mTarget->Hide(false);
    mTarget->Select();
}
