#include "actions/NodeBundleAction.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LUndoer.h"

NodeBundleAction::NodeBundleAction(const NodeVector& notes, short textIndex, bool alreadyDone,
                                   bool keepAliases)
    : LAction(STRx_RedoEdit, textIndex, alreadyDone), mHypertext(nullptr),
      mNotes(std::make_unique<NodeVector>()) {
    for (Node* note : notes)
        mNotes->Add(keepAliases || !note ? note : note->Original());
    if (!mNotes->empty() && mNotes->at(0))
        mHypertext = mNotes->at(0)->GetHypertext();
}

NodeBundleAction::~NodeBundleAction() = default;

bool NodeBundleAction::CanDo(const Node* note) const {
    return !mHypertext || mHypertext->HasNode(note);
}

void NodeBundleAction::RedoSelf() {
    if (mNotes->empty())
        return;
    StChanges batch(mNotes->at(0));
    StartDo();
    for (Node* note : *mNotes) {
        if (CanDo(note))
            DoOne(note);
    }
    FinishDo();
}

void NodeBundleAction::UndoSelf() {
    if (mNotes->empty())
        return;
    StChanges batch(mNotes->at(0));
    StartUndo();
    for (Node* note : *mNotes) {
        if (CanDo(note))
            UndoOne(note);
    }
    FinishUndo();
}
