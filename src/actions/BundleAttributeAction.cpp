/*
 * Remembers each note's old text when made, then does and undoes through the same Apply.
 */
#include "actions/BundleAttributeAction.h"

#include "model/Node.h"
#include "model/NodeVector.h"

BundleAttributeAction::BundleAttributeAction(const NodeVector& notes, const std::string& name,
                                             const std::string& value)
    : BundleAttributeAction(notes, 37, name, value) {}

BundleAttributeAction::BundleAttributeAction(const NodeVector& notes, short textIndex,
                                             const std::string& name, const std::string& value)
    : NodeBundleAction(notes, textIndex, false, false), mName(name), mValue(value) {
    // Taken before any note changes; UndoOne would find an empty text for a note without an entry.
    for (Node* note : Notes())
        mOld[note] = note->GetString(name);
}

void BundleAttributeAction::Apply(Node* note, const std::string& value) const {
    // Holds for undo too: an old text of "normal" is removed, not stored.
    if (value == "inherited" || value == "normal")
        note->Remove(mName);
    else
        note->Set(mName, value);
}

void BundleAttributeAction::DoOne(Node* note) { Apply(note, mValue); }

void BundleAttributeAction::UndoOne(Node* note) { Apply(note, mOld[note]); }
