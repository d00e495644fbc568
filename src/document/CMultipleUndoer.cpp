/*
 * Keeps a list of actions for undo and redo over several steps. mCurrent counts the actions in
 * effect: those up to it can be undone, those after it redone. Undo and redo only move this mark,
 * while posting a new action cuts off what lies beyond it. Commands and status requests arrive in
 * ExecuteSelf, and the list owns the actions it holds.
 */
#include "document/CMultipleUndoer.h"

#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/ResourceStore.h"

#include <algorithm>

CMultipleUndoer::CMultipleUndoer() = default;

CMultipleUndoer::~CMultipleUndoer() { ClearActionList(1, kAll); }

// Positions start at 1. Zero and positions past the end give null, so callers can pass mCurrent or
// mCurrent + 1 without a range check.
LAction* CMultipleUndoer::ActionAt(std::size_t index) const {
    return index >= 1 && index <= mActions.size() ? mActions[index - 1].get() : nullptr;
}

void CMultipleUndoer::PostAction(LAction* action) {
    // A null action is the request to forget everything that could be undone or redone.
    if (!action) {
        ClearActionList(1, kAll);
        mCurrent = 0;
        LCommander::sUpdateCommandStatus = true;
        return;
    }
    // Such an action is carried out but never listed, so the undo and redo positions stay as they
    // are.
    if (!action->IsPostable()) {
        PerformAndDiscard(action);
        return;
    }
    LCommander::sUpdateCommandStatus = true;
    // The list is changed only after the action succeeded; a failed one leaves the redoable
    // actions in place.
    if (!PerformFirst(action))
        return;
    // With five actions and mCurrent at 3, actions 4 and 5 are destroyed and the new one becomes
    // the fourth.
    ClearActionList(long(mCurrent) + 1, kAll);
    mActions.emplace_back(action);
    ++mCurrent;
}

void CMultipleUndoer::UndoAction() {
    LAction* action = ActionAt(mCurrent);
    if (!action || !action->CanUndo())
        return;
    action->Undo();
    // The action was found, so mCurrent was at least 1 before Undo. The test matters if Undo
    // itself changed the list, and keeps the unsigned count from wrapping.
    if (mCurrent > 0)
        --mCurrent;
}

void CMultipleUndoer::RedoAction() {
    LAction* action = ActionAt(mCurrent + 1);
    if (!action || !action->CanRedo())
        return;
    action->Redo();
    ++mCurrent;
}

namespace {

// Enables the item with the action's text when it can go that way, else disables it with
// the text of the disabled list.
void Answer(SCommandStatus* status, LAction* action, bool undo, ResIDT disabledList) {
    if (!status)
        return;
    const bool enabled = action && (undo ? action->CanUndo() : action->CanRedo());
    std::string redoText, undoText;
    if (enabled)
        action->GetDescription(redoText, undoText);
    if (status->enabled)
        *status->enabled = enabled;
    if (status->name)
        *status->name = !enabled ? toolbox::ResourceStore::Get().GetIndString(disabledList, 1)
                        : undo   ? undoText
                                 : redoText;
}

} // namespace

void CMultipleUndoer::FindUndoStatus(SCommandStatus* status) {
    Answer(status, ActionAt(mCurrent), true, STRx_UndoDisabled);
}

void CMultipleUndoer::FindRedoStatus(SCommandStatus* status) {
    Answer(status, ActionAt(mCurrent + 1), false, STRx_RedoDisabled);
}

void CMultipleUndoer::ClearActionList(long from, long to) {
    const long count = long(mActions.size());
    // Both ends are inclusive and clamped to the list. Going from the last downwards keeps the
    // positions still to be visited valid after each erase.
    for (long i = std::min(to, count); i >= std::max(from, 1L); --i) {
        // Out of the list first: an action's destructor may post or look at the list.
        std::unique_ptr<LAction> action = std::move(mActions[std::size_t(i - 1)]);
        mActions.erase(mActions.begin() + (i - 1));
        action.reset();
    }
    // The mark must not point past the end, or undo would find no action while earlier ones
    // remain.
    mCurrent = std::min(mCurrent, mActions.size());
}

void CMultipleUndoer::ExecuteSelf(MessageT message, void* ioParam) {
    // The host is held back by default and let through again for messages and status requests this
    // attachment does not handle.
    SetExecuteHost(false);
    if (message == msg_PostAction) {
        PostAction(static_cast<LAction*>(ioParam));
    } else if (message == MessageT(cmd_Undo)) {
        UndoAction();
    } else if (message == MessageT(cmd_Redo) || message == MessageT(cmd_RedoCode)) {
        RedoAction();
    } else if (message == msg_CommandStatus) {
        auto* status = static_cast<SCommandStatus*>(ioParam);
        if (status && (status->command == cmd_Redo || status->command == cmd_RedoCode))
            FindRedoStatus(status);
        else if (status && status->command == cmd_Undo)
            FindUndoStatus(status);
        else
            SetExecuteHost(true);
    } else {
        SetExecuteHost(true);
    }
}
