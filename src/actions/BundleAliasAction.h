#pragma once
// Makes an alias of each note of a set: beside each original, after a given sibling, or on a
// parent's map around a drop point. Undo hides the aliases and reselects the originals; the
// aliases go with an action discarded while undone.

#include "actions/MultipleMoveAction.h"

#include "model/NodeVector.h"

class BundleAliasAction : public MultipleMoveAction {
public:
    explicit BundleAliasAction(const NodeVector& notes);
    BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent, Node* elder);
    BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent, double x, double y);
    ~BundleAliasAction() override;

    const NodeVector& Aliases() const { return mCopies; }

protected:
    void StartDo() override;
    void StartUndo() override;

private:
    // Places the alias after the elder under the parent at (x, y), records and selects it.
    void Place(Node* alias, Node* parent, Node* elder, double x, double y);

    int mPlaced = 0;
    NodeVector mCopies;
    Node* mParent = nullptr;
    NodeMap mElders;
    PositionMap mXs;
    PositionMap mYs;
};
