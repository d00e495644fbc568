#pragma once
// Deletes a set of notes by hiding them; undo puts each back where it stood among its
// siblings. The notes are destroyed only when the action goes while the deletion stands.

#include "actions/NodeBundleAction.h"

#include <map>
#include <set>

class BundleDeleteAction : public NodeBundleAction {
public:
    explicit BundleDeleteAction(const NodeVector& notes);
    ~BundleDeleteAction() override;

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;
    void StartUndo() override {
        mRestored = 0;
        mRestoredNotes.clear();
    }
    bool CanDo(const Node*) const override { return true; }

private:
    // The nearest note before it, as it stood, that is in place now; none when it was first
    // or every note before it is still to be restored.
    Node* ElderInPlace(const Node* note) const;

    int mRestored = 0;
    std::set<const Node*> mRestoredNotes;
    std::map<const Node*, Node*> mParents;
    std::map<const Node*, Node*> mElders;
    std::map<const Node*, double> mXs;
    std::map<const Node*, double> mYs;
};
