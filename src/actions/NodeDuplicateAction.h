#pragma once
// Duplicates one note: the copy of the note's original goes after a given sibling, or after
// the note itself, or at a point on a parent's map. The copy is made and placed when the
// action is made; undo hides it, and it goes with an action discarded while undone.

#include "actions/NodeAction.h"

class NodeDuplicateAction : public NodeAction {
public:
    // The copy right after the note (after the alias, for an alias).
    explicit NodeDuplicateAction(Node* note);
    NodeDuplicateAction(Node* note, Node* parent, Node* elder);
    NodeDuplicateAction(Node* note, Node* parent, double x, double y);
    ~NodeDuplicateAction() override;

    Node* Copy() const { return mCopy; }

    // A copy of the note with its outbound links and its prototype, in the parent's document,
    // not yet placed; none when the note gives no copy.
    static Node* MakeCopy(const Node* note, Node* parent);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    void Perform();

    Node* mParent;
    Node* mElder;
    Node* mCopy = nullptr;
    bool mPositioned;
    double mX;
    double mY;
};
