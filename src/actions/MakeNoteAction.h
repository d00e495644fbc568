#pragma once
// Makes a note, an agent or an adornment from a property sheet in a container, after a
// sibling, at a map position. Undo hides the new note and redo brings the same note back,
// so that what was given to it in between survives; the action owns the note while it is
// undone and deletes it when it goes in that state.

#include "actions/AdornmentSpec.h"
#include "actions/AgentSpec.h"
#include "actions/NodeAction.h"
#include "actions/NodeSpec.h"

class MakeAction : public NodeAction {
public:
    ~MakeAction() override;

    // None before the first redo.
    Node* Created() const { return mCreated; }

protected:
    MakeAction(Node* target, short textIndex, Node* container, Node* sibling, double x, double y);

    // Raises 'asrt' before the first redo; the sibling given is selected.
    void UndoSelf() override;
    // A later redo: the note goes back into place, shown and selected.
    void Restore();

    Node* mCreated = nullptr;
    Node* mContainer; // not owned
    Node* mSibling;   // not owned
    double mX;
    double mY;
};

class MakeNoteAction : public MakeAction {
public:
    MakeNoteAction(const NodeSpec& sheet, Node* container, Node* sibling, double x, double y);

protected:
    void RedoSelf() override;

private:
    NodeSpec mSheet;
};

class MakeAgentAction : public MakeAction {
public:
    MakeAgentAction(const AgentSpec& sheet, Node* container, Node* sibling, double x, double y);

protected:
    void RedoSelf() override;

private:
    AgentSpec mSheet;
};

class MakeAdornmentAction : public MakeAction {
public:
    MakeAdornmentAction(const AdornmentSpec& sheet, Node* container, Node* sibling, double x,
                        double y, double width, double height);

protected:
    void RedoSelf() override;

private:
    AdornmentSpec mSheet;
    double mWidth;
    double mHeight;
};
