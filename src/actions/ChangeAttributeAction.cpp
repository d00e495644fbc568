/*
 * Sets or removes one attribute on a note, then reports the change under the facets its definition
 * names. The old value is read as text at construction, before the first redo can alter it.
 */
#include "actions/ChangeAttributeAction.h"

#include "model/Attribute.h"
#include "model/Node.h"

ChangeAttributeAction::ChangeAttributeAction(Node* note, const std::string& attribute,
                                             const std::string& value)
    : NodeAction(note, 16, false), mNewValue(value),
      mOldValue(note ? note->GetString(attribute) : std::string()), mAttribute(attribute) {}

void ChangeAttributeAction::Report() const {
    const Attribute* a = mTarget->GetAttribute(mAttribute);
    // Without a valid definition there are no facets to ask for, so nothing is reported here.
    if (a && a->IsValid())
        mTarget->Changed(a->GetChangeFacets() | Node::kChangeValue);
}

void ChangeAttributeAction::RedoSelf() {
    if (!mTarget)
        return;
    if (mNewValue == "#default")
        mTarget->Remove(mAttribute);
    else
        mTarget->Set(mAttribute, mNewValue);
    Report();
}

// The old value, inherited or not, becomes the note's own.
void ChangeAttributeAction::UndoSelf() {
    if (!mTarget)
        return;
    mTarget->Set(mAttribute, mOldValue);
    Report();
}
