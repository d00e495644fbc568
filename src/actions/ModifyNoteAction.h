#pragma once
// Applies a property sheet to a note, an agent or an adornment; undo applies the sheet made
// from the note when the action was made. Both sheets are kept as they were for the action's
// life, so a redo after other changes writes the new sheet's values again.

#include "actions/AdornmentSpec.h"
#include "actions/AgentSpec.h"
#include "actions/NodeAction.h"
#include "actions/NodeSpec.h"

class ModifyNoteAction : public NodeAction {
public:
    ModifyNoteAction(Node* note, const NodeSpec& sheet);

protected:
    // Each raises 'asrt' without a note.
    void RedoSelf() override;
    void UndoSelf() override;

private:
    NodeSpec mOld;
    NodeSpec mNew;
};

// After either step the agent searches again at once.
class ModifyAgentAction : public NodeAction {
public:
    ModifyAgentAction(Node* agent, const AgentSpec& sheet);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    void Apply(const AgentSpec& sheet);

    AgentSpec mOld;
    AgentSpec mNew;
};

class ModifyAdornmentAction : public NodeAction {
public:
    ModifyAdornmentAction(Node* adornment, const AdornmentSpec& sheet);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    AdornmentSpec mOld;
    AdornmentSpec mNew;
};
