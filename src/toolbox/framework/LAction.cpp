/*
 * Guards an action's redo and undo steps with a done flag, so that by the default tests a step
 * cannot run twice in a row.
 */
#include "toolbox/framework/LAction.h"

#include "toolbox/framework/ResourceStore.h"

LAction::LAction(ResIDT stringListID, SInt16 textIndex, bool alreadyDone)
    : mStringListID(stringListID), mTextIndex(textIndex), mIsDone(alreadyDone) {}

LAction::~LAction() = default;

void LAction::Redo() {
    if (!CanRedo())
        return;
    RedoSelf();
    // Set after the step, so an exception from RedoSelf leaves the action not done.
    mIsDone = true;
}

void LAction::Undo() {
    if (!CanUndo())
        return;
    UndoSelf();
    mIsDone = false;
}

void LAction::GetDescription(std::string& outRedoText, std::string& outUndoText) const {
    const auto& store = toolbox::ResourceStore::Get();
    outRedoText = store.GetIndString(mStringListID, mTextIndex);
    outUndoText = store.GetIndString(ResIDT(mStringListID + 1), mTextIndex);
}
