/*
 * Works out at construction the old and new parent, elder and position of each note, and whether
 * it was hidden; StartDo and StartUndo then replay those maps through DoMove. Sort runs before the
 * maps are filled, because a note's new elder can be the note ahead of it.
 */
#include "actions/BundleMoveAction.h"

#include "actions/OutlineOrderComparator.h"
#include "hypertext/Hypertext.h"
#include "model/MapInterior.h"
#include "model/Node.h"
#include "model/NodeVector.h"

#include <algorithm>

BundleMoveAction::BundleMoveAction(Node* dragged, const NodeVector& notes, Node* parent,
                                   Node* elder)
    : MultipleMoveAction(notes, 3) {
    DraggedNode(dragged);
    if (!dragged)
        return;
    Sort();
    // An elder that is not a child of the parent is dropped to null.
    Node* previous = elder && parent && elder->Father() == parent ? elder : nullptr;
    double dx = 0.0, dy = 0.0;
    bool first = true;
    // The notes keep their places to each other as far as the new container's frame has room.
    MapInterior frame(parent);
    for (Node* note : Notes()) {
        RecordOld(note);
        mNewParents[note] = parent;
        mNewElders[note] = previous;
        previous = note;
        double x = mOldXs[note], y = mOldYs[note];
        const bool arriving = note->Father() != parent;
        if (first) {
            if (arriving)
                note->AvoidCollision(parent, x, y);
            // The first note's adjustment is carried to the rest: if it goes from (10,10) to
            // (14,10), a note at (20,30) is shifted to (24,30) before any fitting to the frame.
            dx = x - mOldXs[note];
            dy = y - mOldYs[note];
            first = false;
        } else {
            x += dx;
            y += dy;
        }
        if (arriving)
            frame.FitArriving(note, x, y);
        mNewXs[note] = x;
        mNewYs[note] = y;
    }
}

BundleMoveAction::BundleMoveAction(Node* dragged, const NodeVector& notes, Node* parent,
                                   Node* elder, double x, double y)
    : MultipleMoveAction(notes, 3) {
    DraggedNode(dragged);
    if (!dragged)
        return;
    Sort();
    double dx, dy;
    dragged->GetPosition(dx, dy);
    Node* previous = elder && parent && elder->Father() == parent ? elder : nullptr;
    for (Node* note : Notes()) {
        RecordOld(note);
        mNewParents[note] = parent;
        // A note already in the parent keeps its elder and stays out of the chain; arriving notes
        // follow the given elder and then each other.
        if (note->Father() == parent) {
            mNewElders[note] = note->ElderBrother();
        } else {
            mNewElders[note] = previous;
            previous = note;
        }
        // With the dragged note at (5,5) and the drop at (8,9), each note shifts by (3,4).
        mNewXs[note] = mOldXs[note] + (x - dx);
        mNewYs[note] = mOldYs[note] + (y - dy);
    }
}

BundleMoveAction::~BundleMoveAction() {
    for (Node* note : Notes()) {
        // A note that was hidden before the move and is hidden now belongs to a move that was
        // undone or not done, so it is destroyed along with the action.
        if (note && mWasHidden[note] && note->IsHidden())
            delete note;
    }
}

void BundleMoveAction::Sort() {
    // One note needs no order, and numbering the document's notes costs every note.
    if (Notes().size() < 2)
        return;
    if (Hypertext* hypertext = mDragged->GetHypertext())
        hypertext->UpdateOutlineOrder();
    std::vector<Node*> siblings, others;
    for (Node* note : Notes())
        (note && note->Father() == mDragged->Father() ? siblings : others).push_back(note);
    std::stable_sort(siblings.begin(), siblings.end(), OutlineOrderComparator());
    siblings.insert(siblings.end(), others.begin(), others.end());
    *mNotes = NodeVector(siblings);
}

void BundleMoveAction::RecordOld(Node* note) {
    mOldParents[note] = note->Father();
    mOldElders[note] = note->ElderBrother();
    note->GetPosition(mOldXs[note], mOldYs[note]);
    mWasHidden[note] = note->IsHidden();
}

void BundleMoveAction::StartDo() {
    for (Node* note : Notes()) {
        if (mWasHidden[note])
            note->Hide(false);
    }
    DoMove(Notes(), mNewParents, mNewElders, mNewXs, mNewYs);
}

void BundleMoveAction::StartUndo() {
    DoMove(Notes(), mOldParents, mOldElders, mOldXs, mOldYs);
    // Notes are hidden again only after DoMove has put them back, the reverse of the order in
    // StartDo.
    for (Node* note : Notes()) {
        if (mWasHidden[note])
            note->Hide(true);
    }
}
