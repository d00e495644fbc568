/*
 * Holds at most one performed action and switches it between done and undone. Messages enter
 * through ExecuteSelf, which consumes posted actions, the undo command and status queries about
 * that command, and leaves the rest to the host. The kept action is finalised before it is dropped
 * or replaced.
 */
#include "toolbox/framework/LUndoer.h"

#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"

LUndoer::LUndoer() : LAttachment(msg_AnyMessage, true) {}

LUndoer::~LUndoer() {
    if (mAction)
        mAction->Finalize();
}

bool LUndoer::PerformFirst(LAction* action) {
    try {
        action->Redo();
    } catch (const LException& e) {
        action->Finalize();
        delete action;
        if (e.GetErrorCode() != 0)
            throw LException(e.GetErrorCode());
        return false;
    }
    return true;
}

void LUndoer::PerformAndDiscard(LAction* action) {
    if (PerformFirst(action)) {
        action->Finalize();
        delete action;
    }
}

void LUndoer::PostAction(LAction* action) {
    LCommander::sUpdateCommandStatus = true;
    if (!action) {
        // Posting null just drops the kept action, leaving nothing to undo.
        if (mAction)
            mAction->Finalize();
        mAction.reset();
        return;
    }
    // An action that is not postable leaves the kept one in place, so that one can still be
    // undone.
    if (!action->IsPostable()) {
        PerformAndDiscard(action);
        return;
    }
    // The old action goes before the new one runs; if the new one fails, nothing is kept.
    if (mAction)
        mAction->Finalize();
    mAction.reset();
    if (PerformFirst(action))
        mAction.reset(action);
}

void LUndoer::ToggleAction() {
    if (!mAction)
        return;
    if (mAction->CanUndo())
        mAction->Undo();
    else if (mAction->CanRedo())
        mAction->Redo();
}

void LUndoer::FindUndoStatus(SCommandStatus* status) {
    if (!status)
        return;
    std::string redoText, undoText;
    bool enabled = false;
    if (mAction && mAction->CanUndo()) {
        mAction->GetDescription(redoText, undoText);
        enabled = true;
    } else if (mAction && mAction->CanRedo()) {
        mAction->GetDescription(redoText, undoText);
        // The one menu item shows the redo text while the action is undone.
        undoText = redoText;
        enabled = true;
    } else {
        undoText = toolbox::ResourceStore::Get().GetIndString(STRx_UndoDisabled, 1);
    }
    if (status->enabled)
        *status->enabled = enabled;
    if (status->name)
        *status->name = undoText;
}

void LUndoer::ExecuteSelf(MessageT message, void* ioParam) {
    // Set before the handling, so the host stays excluded even if PostAction throws.
    SetExecuteHost(false);
    if (message == msg_PostAction) {
        PostAction(static_cast<LAction*>(ioParam));
    } else if (message == MessageT(cmd_Undo)) {
        ToggleAction();
    } else if (message == msg_CommandStatus) {
        auto* status = static_cast<SCommandStatus*>(ioParam);
        if (status && status->command == cmd_Undo)
            FindUndoStatus(status);
        else
            SetExecuteHost(true);
    } else {
        SetExecuteHost(true);
    }
}
