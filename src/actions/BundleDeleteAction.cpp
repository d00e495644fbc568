#include "actions/BundleDeleteAction.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

#include <unordered_map>
#include <unordered_set>

BundleDeleteAction::BundleDeleteAction(const NodeVector& notes)
    : NodeBundleAction(notes, 4, false, true) {
    const std::unordered_set<const Node*> listed(Notes().begin(), Notes().end());
    // An alias goes with its original; a note listed twice is deleted, and destroyed, once.
    NodeVector kept;
    std::unordered_map<const Node*, std::size_t> at;
    at.reserve(Notes().size());
    for (Node* note : Notes()) {
        if (note && note->IsAlias() && listed.count(note->Original()))
            continue;
        if (note && !at.emplace(note, kept.size()).second)
            continue;
        kept.Add(note);
    }
    *mNotes = kept;
    mPlaces.resize(Notes().size());
    for (std::size_t i = 0; i < mPlaces.size(); ++i) {
        Node* note = Notes().at(int(i));
        if (!note)
            continue;
        Place& place = mPlaces[i];
        place.parent = note->Father();
        place.elder = note->ElderBrother();
        if (const auto elder = at.find(place.elder); elder != at.end())
            place.elderAt = elder->second;
        note->GetPosition(place.x, place.y);
    }
}

BundleDeleteAction::~BundleDeleteAction() {
    if (!IsDone())
        return;
    // Chosen before any is destroyed: notes nested in another go with it.
    const std::unordered_set<const Node*> listed(Notes().begin(), Notes().end());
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

void BundleDeleteAction::StartUndo() {
    mRestored = 0;
    mNext = 0;
    ++mUndo;
}

std::size_t BundleDeleteAction::PlaceOf(const Node* note) {
    while (mNext < mPlaces.size() && Notes().at(int(mNext)) != note)
        ++mNext;
    ThrowIf_(mNext == mPlaces.size());
    return mNext++;
}

Node* BundleDeleteAction::ElderInPlace(std::size_t at) const {
    const Place& place = mPlaces[at];
    Node* elder = place.elder;
    std::size_t elderAt = place.elderAt;
    // Restored out of their order, notes deleted together still come back in it: skip back
    // over elders of this set not yet restored. An elder hidden only because its deleted
    // parent is has stayed in place and counts.
    while (elder && elderAt != kNotListed && elder->IsHidden() &&
           mPlaces[elderAt].restoredBy != mUndo) {
        elder = mPlaces[elderAt].elder;
        elderAt = mPlaces[elderAt].elderAt;
    }
    if (elder && elder->Father() != place.parent)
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
    const std::size_t at = PlaceOf(note);
    StChanges batch(note);
    Place& place = mPlaces[at];
    note->DoMoveToInternal(place.parent, ElderInPlace(at), place.x, place.y);
    note->Hide(false);
    note->Select(mRestored != 0);
    ++mRestored;
    place.restoredBy = mUndo;
}
