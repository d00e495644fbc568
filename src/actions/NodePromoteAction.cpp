/*
 * Lifts a note's children out to stand right after it. It works from a list and positions taken at
 * construction, so the moves cannot disturb the walk.
 */
#include "actions/NodePromoteAction.h"

#include "model/Node.h"

NodePromoteAction::NodePromoteAction(Node* note) : NodeAction(nullptr, 13, false), mNote(note) {
    if (!note)
        return;
    for (Node* child = note->Son(); child; child = child->Brother()) {
        double x = 0, y = 0;
        child->GetPosition(x, y);
        mMoved.push_back(child);
        mX.push_back(x);
        mY.push_back(y);
    }
}

void NodePromoteAction::RedoSelf() {
    // A note without a parent has no level to lift its children to, so they stay.
    Node* parent = mNote ? mNote->Father() : nullptr;
    if (!parent)
        return;
    Node* previous = mNote;
    // Starting from the note itself, children A and B end up as note, A, B.
    for (Node* moved : mMoved) {
        moved->DoMoveTo(parent, previous);
        previous = moved;
    }
}

void NodePromoteAction::UndoSelf() {
    // Back at their recorded places, in their recorded order: the map places alone would
    // decide the order anew.
    Node* previous = nullptr;
    for (std::size_t i = 0; i < mMoved.size(); ++i) {
        mMoved[i]->DoMoveToInternal(mNote, previous, mX[i], mY[i]);
        previous = mMoved[i];
    }
}
