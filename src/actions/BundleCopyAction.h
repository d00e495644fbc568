#pragma once
// The base of the actions that make a new note for each note of a set (a duplicate or an
// alias) and place it: beside its original, after a given sibling, or on a parent's map
// around a drop point. The copies are made and placed when the action is made; undo hides
// them and reselects the originals, and they go with an action discarded while undone.

#include "actions/MultipleMoveAction.h"

#include "model/NodeVector.h"

class BundleCopyAction : public MultipleMoveAction {
public:
    ~BundleCopyAction() override;

    const NodeVector& Copies() const { return mCopies; }

protected:
    BundleCopyAction(const NodeVector& notes, short textIndex);

    // The new note for the note, to go under the parent; none when the note is not to be
    // copied there.
    virtual Node* MakeCopy(Node* note, Node* parent) const = 0;

    // Each copy right after its original, 0.5 right and down.
    void CopyInPlace();
    // The copies after the elder under the parent, one after another.
    void CopyAfter(Node* dragged, Node* parent, Node* elder);
    // The copies on the parent's map, the dragged note's copy at (x, y) and the others at the
    // same offset from their originals.
    void CopyOnMap(Node* dragged, Node* parent, double x, double y);

    void StartDo() override;
    void StartUndo() override;

private:
    // Places the copy after the elder under the parent at (x, y), records and selects it.
    void Record(Node* copy, Node* parent, Node* elder, double x, double y);

    int mPlaced = 0;
    NodeVector mCopies;
    // A parent for each copy: copies made in place stand under their originals' parents.
    NodeMap mParents;
    NodeMap mElders;
    PositionMap mXs;
    PositionMap mYs;
};
