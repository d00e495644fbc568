#pragma once
// The base of undoable actions on one note (or one link, view or attribute definition of a
// note's document). An action built for an alias acts on its original.

#include "toolbox/framework/LAction.h"

class Node;

class NodeAction : public LAction {
public:
    NodeAction(Node* note, short textIndex, bool alreadyDone);
    ~NodeAction() override;

    Node* Target() const { return mTarget; }

protected:
    void RedoSelf() override = 0;
    void UndoSelf() override = 0;

    Node* mTarget; // not owned
};
