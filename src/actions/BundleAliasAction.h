#pragma once
// Makes an alias of each note of a set: beside each original, after a given sibling, or on a
// parent's map around a drop point. A note that cannot be aliased (the root, a hidden note)
// is skipped.

#include "actions/BundleCopyAction.h"

class BundleAliasAction : public BundleCopyAction {
public:
    explicit BundleAliasAction(const NodeVector& notes);
    BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent, Node* elder);
    BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent, double x, double y);

    const NodeVector& Aliases() const { return Copies(); }

protected:
    Node* MakeCopy(Node* note, Node* parent) const override;
};
