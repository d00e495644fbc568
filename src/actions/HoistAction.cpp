/*
 * Redo hoists the window to the note, and undo returns it to the parent node it had at
 * construction.
 */
#include "actions/HoistAction.h"

#include "model/Node.h"
#include "views/HypertextView.h"

HoistAction::HoistAction(Node* note, HypertextView* window) : ViewAction(note, 33) {
    mShow = note;
    mWindow = window;
    if (window)
        mPreviousRoot = window->GetParentNode();
}

void HoistAction::RedoSelf() {
    if (IsValid())
        mWindow->DoHoist(mShow);
}

void HoistAction::UndoSelf() {
    if (!IsValid())
        return;
    Node* current = mWindow->GetParentNode();
    // Climbing can only reach the previous root from inside its subtree; from elsewhere, or with
    // no current node, the window is hoisted there directly.
    if (!current || !current->IsDescendedFrom(mPreviousRoot)) {
        mWindow->DoHoist(mPreviousRoot);
        return;
    }
    while (current != mPreviousRoot && !current->IsRoot()) {
        mWindow->ExpandView();
        current = mWindow->GetParentNode();
        // A window that did not move up is hoisted straight back.
        if (current == mShow || !current) {
            mWindow->DoHoist(mPreviousRoot);
            return;
        }
    }
}
