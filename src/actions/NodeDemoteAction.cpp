/*
 * Moves the siblings that follow a note in under it. The list and the map positions are taken
 * once, in the constructor, and both redo and undo walk that list.
 */
#include "actions/NodeDemoteAction.h"

#include "model/Node.h"

NodeDemoteAction::NodeDemoteAction(Node* note) : NodeAction(nullptr, 14, false), mNote(note) {
    if (!note)
        return;
    for (Node* sibling = note->Brother(); sibling; sibling = sibling->Brother()) {
        double x = 0, y = 0;
        sibling->GetPosition(x, y);
        mMoved.push_back(sibling);
        mX.push_back(x);
        mY.push_back(y);
    }
}

void NodeDemoteAction::RedoSelf() {
    if (mMoved.empty())
        return;
    Node* previous = mNote->YoungestSon();
    // Each note goes after the one just moved, so a note with child A and following siblings B and
    // C ends up with A, B, C.
    for (Node* moved : mMoved) {
        moved->DoMoveTo(mNote, previous);
        previous = moved;
    }
}

void NodeDemoteAction::UndoSelf() {
    // Back at their recorded places, in their recorded order: the map places alone would
    // decide the order anew.
    Node* previous = mNote;
    for (std::size_t i = 0; i < mMoved.size(); ++i) {
        Node* parent = mNote->Father();
        if (!parent)
            return;
        mMoved[i]->DoMoveToInternal(parent, previous, mX[i], mY[i]);
        previous = mMoved[i];
    }
}
