#include "actions/NodeColorAction.h"

#include "model/Node.h"

NodeColorAction::NodeColorAction(Node* note, const std::string& colourText)
    : NodeAction(note, 2, false), mOldColor(note ? note->GetString("Color") : std::string()),
      mNewColor(colourText) {
    mTarget = note;
}

void NodeColorAction::RedoSelf() {
    if (mTarget)
        mTarget->Set("Color", mNewColor);
}

void NodeColorAction::UndoSelf() {
    if (mTarget)
        mTarget->Set("Color", mOldColor);
}
