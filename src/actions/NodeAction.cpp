#include "actions/NodeAction.h"

#include "model/Node.h"
#include "toolbox/framework/LUndoer.h"

NodeAction::NodeAction(Node* note, short textIndex, bool alreadyDone)
    : LAction(STRx_RedoEdit, textIndex, alreadyDone), mTarget(note ? note->Original() : nullptr) {}

NodeAction::~NodeAction() = default;
