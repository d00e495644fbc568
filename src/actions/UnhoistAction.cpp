/*
 * Brings a window back up to the document's root, by expanding it step by step when it shows
 * something below the root and by hoisting it directly otherwise. The constructor records the
 * start and the goal; redo and undo both do nothing unless IsValid agrees.
 */
#include "actions/UnhoistAction.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "views/HypertextView.h"

UnhoistAction::UnhoistAction(HypertextView* window) : ViewAction(nullptr, 34) {
    mWindow = window;
    if (!window)
        return;
    // A window already at the root makes both notes the same, which IsValid refuses.
    mPreviousRoot = window->GetParentNode();
    Hypertext* hypertext = mPreviousRoot ? mPreviousRoot->GetHypertext() : nullptr;
    mShow = hypertext ? hypertext->Root() : nullptr;
}

void UnhoistAction::RedoSelf() {
    if (!IsValid())
        return;
    Node* current = mWindow->GetParentNode();
    // From a note outside the root's descendants, or from none, climbing can't reach the root.
    if (!current || !current->IsDescendedFrom(mShow)) {
        mWindow->DoHoist(mShow);
        return;
    }
    while (current != mShow && !current->IsRoot()) {
        mWindow->ExpandView();
        Node* now = mWindow->GetParentNode();
        // A window that does not climb would never get there.
        if (now == current || !now)
            return;
        current = now;
    }
}

void UnhoistAction::UndoSelf() {
    if (IsValid())
        mWindow->DoHoist(mPreviousRoot);
}
