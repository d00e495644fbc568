#pragma once
// Locks or unlocks a set of notes.

#include "actions/NodeBundleAction.h"

#include <map>

class BundleLockAction : public NodeBundleAction {
public:
    BundleLockAction(const NodeVector& notes, bool lock);

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;

private:
    bool mLock;
    std::map<const Node*, bool> mOld;
};
