/*
 * Records each note's value of the attribute as text, removes the attribute from the notes, and on
 * undo sets the recorded text again.
 */
#include "actions/BundleRemoveAttributeAction.h"

#include "model/Node.h"
#include "model/NodeVector.h"

BundleRemoveAttributeAction::BundleRemoveAttributeAction(const NodeVector& notes,
                                                         const std::string& name)
    : NodeBundleAction(notes, 25, false, false), mName(name) {
    for (Node* note : Notes())
        mOld[note] = note->GetString(name);
}

void BundleRemoveAttributeAction::Report(Node* note) const {
    // A name without a definition skips the attribute's own report, but the note change is still
    // reported.
    if (const Attribute* a = note->GetAttribute(mName))
        note->Changed(a);
    note->Changed(Node::kChangeNote);
}

void BundleRemoveAttributeAction::DoOne(Node* note) {
    note->Remove(mName);
    Report(note);
}

void BundleRemoveAttributeAction::UndoOne(Node* note) {
    note->Set(mName, mOld[note]);
    Report(note);
}
