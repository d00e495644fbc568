#pragma once
// The base of undoable changes of what a window shows: the note to show, the note the window
// showed before, and the window, held weakly: once the window is closed, or either note is
// gone, hidden or the same as the other, redo and undo do nothing.

#include "actions/NodeAction.h"

class HypertextView;

class ViewAction : public NodeAction {
public:
    ViewAction(Node* note, short textIndex);

    virtual bool IsValid() const;

protected:
    Node* mShow = nullptr;            // not owned
    Node* mPreviousRoot = nullptr;    // not owned
    HypertextView* mWindow = nullptr; // not owned; used only while the document lists it
};
