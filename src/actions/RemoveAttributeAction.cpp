/*
 * Removes the note's attribute on redo and writes the recorded value back on undo. Both then
 * report the change, so that whatever depends on the attribute can follow.
 */
#include "actions/RemoveAttributeAction.h"

#include "model/Attribute.h"
#include "model/Node.h"

RemoveAttributeAction::RemoveAttributeAction(Node* note, const std::string& attribute)
    : NodeAction(note, 25, false), mOldValue(note ? note->GetString(attribute) : std::string()),
      mAttribute(attribute) {}

void RemoveAttributeAction::Report() const {
    // Callers have checked the target. An unknown or invalid attribute has no change facets to
    // report.
    const Attribute* a = mTarget->GetAttribute(mAttribute);
    if (a && a->IsValid())
        mTarget->Changed(a->GetChangeFacets());
}

void RemoveAttributeAction::RedoSelf() {
    if (!mTarget)
        return;
    mTarget->Remove(mAttribute);
    Report();
}

void RemoveAttributeAction::UndoSelf() {
    if (!mTarget)
        return;
    mTarget->Set(mAttribute, mOldValue);
    Report();
}
