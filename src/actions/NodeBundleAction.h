#pragma once
// The base of undoable actions applied note by note to a set of notes, inside one change
// batch. Notes destroyed since the action was made are skipped untouched.

#include "toolbox/framework/LAction.h"

#include <memory>

class Hypertext;
class Node;
class NodeVector;

class NodeBundleAction : public LAction {
public:
    // With keepAliases the notes are kept as given; otherwise their originals.
    NodeBundleAction(const NodeVector& notes, short textIndex, bool alreadyDone, bool keepAliases);
    ~NodeBundleAction() override;

    const NodeVector& Notes() const { return *mNotes; }

protected:
    void RedoSelf() override;
    void UndoSelf() override;
    virtual void DoOne(Node*) {}
    virtual void UndoOne(Node*) {}
    virtual void StartDo() {}
    virtual void StartUndo() {}
    virtual void FinishDo() {}
    virtual void FinishUndo() {}
    // Whether the note is still in the recorded document.
    virtual bool CanDo(const Node* note) const;

    Hypertext* mHypertext; // not owned
    std::unique_ptr<NodeVector> mNotes;
};
