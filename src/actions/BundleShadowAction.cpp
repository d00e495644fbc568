/*
 * Writes three shadow attributes per note through one helper: doing passes the common new setting,
 * undoing the setting recorded for that note.
 */
#include "actions/BundleShadowAction.h"

#include "model/Node.h"
#include "model/NodeVector.h"

BundleShadowAction::BundleShadowAction(const NodeVector& notes, bool shadow, int distance, int blur)
    : NodeBundleAction(notes, 40, false, false), mShadow{shadow, distance, blur} {
    // All three values are read before the first change, so notes with differing shadows keep
    // separate records.
    for (Node* note : Notes())
        mOld[note] = {note->GetBoolean("Shadow"), note->GetLong("ShadowDistance"),
                      note->GetLong("ShadowBlur")};
}

void BundleShadowAction::Apply(Node* note, const Shadow& shadow) {
    note->SetBoolean("Shadow", shadow.on);
    note->SetLong("ShadowDistance", shadow.distance);
    note->SetLong("ShadowBlur", shadow.blur);
}

void BundleShadowAction::DoOne(Node* note) { Apply(note, mShadow); }

void BundleShadowAction::UndoOne(Node* note) { Apply(note, mOld[note]); }
