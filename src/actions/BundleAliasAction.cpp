/*
 * Makes and places the aliases inside each constructor. The placing call has to stand here, not in
 * the base constructor, because only now does the virtual MakeCopy reach this class's override.
 */
#include "actions/BundleAliasAction.h"

#include "model/AliasNode.h"

BundleAliasAction::BundleAliasAction(const NodeVector& notes) : BundleCopyAction(notes, 36) {
    CopyInPlace();
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent,
                                     Node* elder)
    : BundleCopyAction(notes, 36) {
    CopyAfter(dragged, parent, elder);
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent, double x,
                                     double y)
    : BundleCopyAction(notes, 36) {
    CopyOnMap(dragged, parent, x, y);
}

Node* BundleAliasAction::MakeCopy(Node* note, Node*) const { return AliasNode::CreateFor(note); }
