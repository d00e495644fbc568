#pragma once
// Moves one note to another place in the tree and on the map. A note that was hidden when the
// move was made (a provisional note) is revealed by redo, hidden again by undo, and destroyed
// with the action if it is still hidden then.

#include "actions/NodeAction.h"

class NodeMoveAction : public NodeAction {
public:
    NodeMoveAction(Node* note, Node* newParent, double x, double y);
    NodeMoveAction(Node* note, Node* newParent, Node* newElder);
    ~NodeMoveAction() override;

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    void RecordOld(Node* note);

    Node* mOldParent = nullptr;
    Node* mOldElder = nullptr;
    Node* mNewParent;
    Node* mNewElder = nullptr;
    double mOldX = 0.0;
    double mOldY = 0.0;
    double mNewX = 0.0;
    double mNewY = 0.0;
    bool mWasHidden = false;
};
