#pragma once
// Makes a note's children its following siblings, in their order. Undo puts them back as the
// note's first children, in the same order and at the places they had.

#include "actions/NodeAction.h"

#include <vector>

class NodePromoteAction : public NodeAction {
public:
    explicit NodePromoteAction(Node* note);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    Node* mNote; // not owned
    std::vector<Node*> mMoved;
    std::vector<double> mX;
    std::vector<double> mY;
};
