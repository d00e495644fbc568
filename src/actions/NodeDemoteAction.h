#pragma once
// Makes a note's following siblings its last children, in their order. Undo puts them back
// right after the note, in the same order and at the places they had.

#include "actions/NodeAction.h"

#include <vector>

class NodeDemoteAction : public NodeAction {
public:
    explicit NodeDemoteAction(Node* note);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    Node* mNote; // not owned
    std::vector<Node*> mMoved;
    std::vector<double> mX;
    std::vector<double> mY;
};
