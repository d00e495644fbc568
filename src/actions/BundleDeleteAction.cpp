#include "actions/BundleDeleteAction.h"

#include "foundation/Change.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

#include <vector>

BundleDeleteAction::BundleDeleteAction(const NodeVector& notes)
    : NodeBundleAction(notes, 4, false, true) {
    // An alias goes with its original.
    NodeVector kept;
    for (Node* note : Notes()) {
        if (note && note->IsAlias() && Notes().Has(note->Original()))
            continue;
        kept.Add(note);
    }
    *mNotes = kept;
    for (Node* note : Notes()) {
        if (!note)
            continue;
        mParents[note] = note->Father();
        mElders[note] = note->ElderBrother();
        note->GetPosition(mXs[note], mYs[note]);
    }
}

BundleDeleteAction::~BundleDeleteAction() {
    if (!IsDone())
        return;
    // Chosen before any is destroyed: notes nested in another go with it.
    std::vector<Node*> doomed;
    for (Node* note : Notes()) {
        if (!note)
            continue;
        bool nested = false;
        for (const Node* other : Notes())
            nested = nested || (other && other != note && note->IsDescendedFrom(other));
        if (!nested && note->IsHidden())
            doomed.push_back(note);
    }
    for (Node* note : doomed)
        delete note;
}

Node* BundleDeleteAction::ElderInPlace(const Node* note) const {
    Node* parent = mParents.at(note);
    Node* elder = mElders.at(note);
    // Restored out of their order, notes deleted together still come back in it: skip back
    // over elders that are still deleted.
    while (elder && elder->IsHidden() && mElders.count(elder))
        elder = mElders.at(elder);
    if (elder && (elder->IsHidden() || elder->Father() != parent))
        return nullptr;
    return elder;
}

void BundleDeleteAction::DoOne(Node* note) {
    ThrowIf_(note == nullptr);
    note->Hide(true);
}

void BundleDeleteAction::UndoOne(Node* note) {
    ThrowIf_(note == nullptr);
    StChanges batch(note);
    note->DoMoveToInternal(mParents[note], ElderInPlace(note), mXs[note], mYs[note]);
    note->Hide(false);
    note->Select(mRestored != 0);
    ++mRestored;
}
