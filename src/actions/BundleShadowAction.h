#pragma once
// Sets the shadow, its distance and its blur of a set of notes.

#include "actions/NodeBundleAction.h"

#include <map>

class BundleShadowAction : public NodeBundleAction {
public:
    BundleShadowAction(const NodeVector& notes, bool shadow, int distance, int blur);

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;

private:
    struct Shadow {
        bool on;
        long distance;
        long blur;
    };
    static void Apply(Node* note, const Shadow& shadow);

    Shadow mShadow;
    std::map<const Node*, Shadow> mOld;
};
