#pragma once
// Deletes one note by hiding it; undo puts it back where it stood. The note is destroyed
// only when the action goes while the deletion stands.

#include "actions/NodeAction.h"

class NodeDeleteAction : public NodeAction {
public:
    explicit NodeDeleteAction(Node* note);
    ~NodeDeleteAction() override;

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    Node* mParent;
    Node* mElder;
    double mX = 0.0;
    double mY = 0.0;
};
