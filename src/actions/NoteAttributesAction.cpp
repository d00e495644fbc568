/*
 * Records the note's state for each listed attribute when built, before any of them changes; redo
 * then writes the new values and undo walks the record backwards. The two lists run in parallel,
 * matched by index.
 */
#include "actions/NoteAttributesAction.h"

#include "model/Node.h"

NoteAttributesAction::NoteAttributesAction(Node* note, Values values)
    : NodeAction(note, 16, false), mValues(std::move(values)) {
    for (const auto& [name, value] : mValues) {
        (void)value;
        Old old;
        if (mTarget != nullptr) {
            old.own = mTarget->HasImmediate(name);
            old.value = mTarget->GetString(name);
        }
        // An entry is added even without a note, so mOld[i] belongs to mValues[i]. A name listed
        // twice records the same old state twice.
        mOld.push_back(std::move(old));
    }
}

void NoteAttributesAction::RedoSelf() {
    if (mTarget == nullptr)
        return;
    for (const auto& [name, value] : mValues)
        mTarget->SetSet(name, value);
}

void NoteAttributesAction::UndoSelf() {
    if (mTarget == nullptr)
        return;
    for (std::size_t i = mValues.size(); i-- > 0;) {
        if (mOld[i].own)
            mTarget->Set(mValues[i].first, mOld[i].value);
        else
            mTarget->Remove(mValues[i].first);
    }
}
