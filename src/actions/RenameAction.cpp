/*
 * Swaps a note's name between the new one and the one it had when the action was built.
 */
#include "actions/RenameAction.h"

#include "model/Node.h"

RenameAction::RenameAction(Node* note, const std::string& newName)
    : NodeAction(note, 1, false), mOldName(note ? note->Name() : std::string()), mNewName(newName) {
    // Sets the very note passed in, whatever target the base constructor chose.
    mTarget = note;
}

void RenameAction::RedoSelf() {
    if (mTarget)
        mTarget->SetName(mNewName);
}

void RenameAction::UndoSelf() {
    if (mTarget)
        mTarget->SetName(mOldName);
}
