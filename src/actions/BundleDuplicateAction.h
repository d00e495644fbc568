#pragma once
// Duplicates each note of a set: beside each original, after a given sibling, or on a
// parent's map around a drop point. Nothing is copied into an agent, whose children are its
// own to gather.

#include "actions/BundleCopyAction.h"

class BundleDuplicateAction : public BundleCopyAction {
public:
    explicit BundleDuplicateAction(const NodeVector& notes);
    BundleDuplicateAction(Node* dragged, const NodeVector& notes, Node* parent, Node* elder);
    BundleDuplicateAction(Node* dragged, const NodeVector& notes, Node* parent, double x, double y);

protected:
    Node* MakeCopy(Node* note, Node* parent) const override;
};
