#include "actions/BundleDeleteAction.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

#include <set>
#include <vector>

BundleDeleteAction::BundleDeleteAction(const NodeVector& notes)
    : NodeBundleAction(notes, 4, false, true) {
    const std::set<const Node*> listed(Notes().begin(), Notes().end());
    // An alias goes with its original; a note listed twice is deleted, and destroyed, once.
    NodeVector kept;
    std::set<const Node*> seen;
    for (Node* note : Notes()) {
        if (note && note->IsAlias() && listed.count(note->Original()))
            continue;
        if (note && !seen.insert(note).second)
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
    const std::set<const Node*> listed(Notes().begin(), Notes().end());
    std::vector<Node*> doomed;
    for (Node* note : Notes()) {
        if (!note || !note->IsHidden())
            continue;
        bool nested = false;
        for (const Node* up = note->Father(); up && !nested; up = up->Father())
            nested = listed.count(up) != 0;
        if (!nested)
            doomed.push_back(note);
    }
    for (Node* note : doomed)
        delete note;
}

Node* BundleDeleteAction::ElderInPlace(const Node* note) const {
    Node* parent = mParents.at(note);
    Node* elder = mElders.at(note);
    // Restored out of their order, notes deleted together still come back in it: skip back
    // over elders of this set not yet restored. An elder hidden only because its deleted
    // parent is has stayed in place and counts.
    while (elder && mElders.count(elder) && elder->IsHidden() && !mRestoredNotes.count(elder))
        elder = mElders.at(elder);
    if (elder && elder->Father() != parent)
        return nullptr;
    return elder;
}

void BundleDeleteAction::DoOne(Node* note) {
    ThrowIf_(note == nullptr);
    // Only a user's delete reaches the services that keep copies of notes.
    if (Hypertext* hypertext = note->GetHypertext(); hypertext && note->CanEdit())
        hypertext->UserDeleting(note);
    note->Hide(true);
}

void BundleDeleteAction::UndoOne(Node* note) {
    ThrowIf_(note == nullptr);
    StChanges batch(note);
    note->DoMoveToInternal(mParents[note], ElderInPlace(note), mXs[note], mYs[note]);
    note->Hide(false);
    note->Select(mRestored != 0);
    ++mRestored;
    mRestoredNotes.insert(note);
}
