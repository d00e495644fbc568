#pragma once
// Sets the border width of a set of notes.

#include "actions/NodeBundleAction.h"

#include <map>

class BundleBorderWidthAction : public NodeBundleAction {
public:
    BundleBorderWidthAction(const NodeVector& notes, int width);

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;

private:
    long mWidth;
    std::map<const Node*, long> mOld;
};
