#pragma once
// Moves a set of dragged notes into a parent: after a sibling in an outline, or on a map so
// that the dragged note lands on the drop point and the others keep their places around it.

#include "actions/MultipleMoveAction.h"

class BundleMoveAction : public MultipleMoveAction {
public:
    BundleMoveAction(Node* dragged, const NodeVector& notes, Node* parent, Node* elder);
    BundleMoveAction(Node* dragged, const NodeVector& notes, Node* parent, Node* elder, double x,
                     double y);
    ~BundleMoveAction() override;

protected:
    void StartDo() override;
    void StartUndo() override;

private:
    // The notes sharing the dragged note's parent in outline order, then the others.
    void Sort();
    void RecordOld(Node* note);

    NodeMap mNewParents;
    NodeMap mOldParents;
    NodeMap mOldElders;
    NodeMap mNewElders;
    PositionMap mNewXs;
    PositionMap mNewYs;
    PositionMap mOldXs;
    PositionMap mOldYs;
    std::map<const Node*, bool> mWasHidden;
};
