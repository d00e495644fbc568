#include "actions/MultipleMoveAction.h"

#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

namespace {

template <typename M> typename M::mapped_type Lookup(const M& map, const Node* note) {
    auto it = map.find(note);
    return it == map.end() ? typename M::mapped_type() : it->second;
}

} // namespace

MultipleMoveAction::MultipleMoveAction(const NodeVector& notes, short textIndex)
    : NodeBundleAction(notes, textIndex, false, true) {}

bool MultipleMoveAction::IsMoving(Node* note) const { return Notes().Has(note); }

void MultipleMoveAction::DraggedNode(Node* note) {
    mDragged = note;
    if (!note)
        return;
    if (!mHypertext)
        mHypertext = note->GetHypertext();
    if (!IsMoving(note))
        mNotes->Add(note);
}

void MultipleMoveAction::Select(const NodeVector& notes) const {
    bool first = true;
    for (Node* note : notes) {
        ThrowIf_(note == nullptr);
        note->Select(!first);
        first = false;
    }
}

void MultipleMoveAction::Hide(const NodeVector& notes, bool hide) const {
    for (Node* note : notes) {
        ThrowIf_(note == nullptr);
        note->Hide(hide);
    }
}

void MultipleMoveAction::DoMove(const NodeVector& notes, Node* parent, const NodeMap& elders,
                                const PositionMap& xs, const PositionMap& ys) {
    NodeMap parents;
    for (Node* note : notes)
        parents[note] = parent;
    PlaceAll(notes, parents, elders, xs, ys, true);
}

void MultipleMoveAction::DoMove(const NodeVector& notes, const NodeMap& parents,
                                const NodeMap& elders, const PositionMap& xs,
                                const PositionMap& ys) {
    PlaceAll(notes, parents, elders, xs, ys, false);
}

void MultipleMoveAction::PlaceAll(const NodeVector& notes, const NodeMap& parents,
                                  const NodeMap& elders, const PositionMap& xs,
                                  const PositionMap& ys, bool show) {
    bool first = true;
    for (Node* note : notes) {
        ThrowIf_(show && note == nullptr);
        Node* elder = Lookup(elders, note);
        if (elder && IsMoving(elder))
            elder = nullptr;
        if (Node* parent = Lookup(parents, note))
            note->DoMoveToInternal(parent, elder, Lookup(xs, note), Lookup(ys, note));
        if (show) {
            note->Hide(false);
            note->Select(!first);
            first = false;
        }
    }
    for (Node* note : notes) {
        Node* elder = Lookup(elders, note);
        Node* parent = Lookup(parents, note);
        if (parent && elder != note->ElderBrother())
            note->DoMoveToInternal(parent, elder, Lookup(xs, note), Lookup(ys, note));
    }
}
