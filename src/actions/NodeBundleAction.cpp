#include "actions/NodeBundleAction.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Prefetch.h"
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

namespace {

// The notes of a bundle lie anywhere in memory: notes a few places ahead of the one worked on
// are asked for, and their values once the note itself has come.
void AskAhead(const std::vector<Node*>& notes, std::size_t at) {
    constexpr std::size_t kNotesAhead = 8, kValuesAhead = 4;
    if (at + kNotesAhead < notes.size() && notes[at + kNotesAhead])
        prefetch::Note(notes[at + kNotesAhead]);
    if (at + kValuesAhead < notes.size() && notes[at + kValuesAhead])
        prefetch::ValuesOf(*notes[at + kValuesAhead]);
}

} // namespace

void NodeBundleAction::RedoSelf() {
    if (mNotes->empty())
        return;
    StChanges batch(mNotes->at(0));
    StartDo();
    const std::vector<Node*>& notes = mNotes->GetList();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        AskAhead(notes, i);
        if (CanDo(notes[i]))
            DoOne(notes[i]);
    }
    FinishDo();
}

void NodeBundleAction::UndoSelf() {
    if (mNotes->empty())
        return;
    StChanges batch(mNotes->at(0));
    StartUndo();
    const std::vector<Node*>& notes = mNotes->GetList();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        AskAhead(notes, i);
        if (CanDo(notes[i]))
            UndoOne(notes[i]);
    }
    FinishUndo();
}
