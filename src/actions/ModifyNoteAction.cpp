#include "actions/ModifyNoteAction.h"

#include "model/Node.h"
#include "toolbox/framework/LException.h"

namespace {

constexpr short kModifyNoteText = 29;
constexpr short kModifyAgentText = 24;
constexpr short kModifyAdornmentText = 27;

} // namespace

ModifyNoteAction::ModifyNoteAction(Node* note, const NodeSpec& sheet)
    : NodeAction(ThrowIfNil_(note), kModifyNoteText, false), mOld(note), mNew(sheet) {}

void ModifyNoteAction::RedoSelf() {
    ThrowIf_(mTarget == nullptr);
    mNew.Set(mTarget);
}

void ModifyNoteAction::UndoSelf() {
    ThrowIf_(mTarget == nullptr);
    mOld.Set(mTarget);
}

ModifyAgentAction::ModifyAgentAction(Node* agent, const AgentSpec& sheet)
    : NodeAction(ThrowIfNil_(agent), kModifyAgentText, false), mOld(agent), mNew(sheet) {}

void ModifyAgentAction::Apply(const AgentSpec& sheet) {
    ThrowIf_(mTarget == nullptr);
    sheet.Set(mTarget);
    mTarget->NeedsUpdate(true);
    mTarget->UpdateAgentsNow();
}

void ModifyAgentAction::RedoSelf() { Apply(mNew); }

void ModifyAgentAction::UndoSelf() { Apply(mOld); }

ModifyAdornmentAction::ModifyAdornmentAction(Node* adornment, const AdornmentSpec& sheet)
    : NodeAction(ThrowIfNil_(adornment), kModifyAdornmentText, false), mOld(adornment),
      mNew(sheet) {}

void ModifyAdornmentAction::RedoSelf() {
    ThrowIf_(mTarget == nullptr);
    mNew.Set(mTarget);
}

void ModifyAdornmentAction::UndoSelf() {
    ThrowIf_(mTarget == nullptr);
    mOld.Set(mTarget);
}
