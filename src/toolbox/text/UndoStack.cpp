/*
 * Keeps undoable and redoable actions in two vectors, newest at the back. While a group is open,
 * recorded steps gather in mGroup, and the outermost EndAction turns them into one action. New
 * edits clear the redo list.
 */
#include "toolbox/text/UndoStack.h"

namespace toolbox::text {

void UndoStack::Record(SInt16 kind, UndoStep step) {
    if (mDepth > 0) {
        mGroup.steps.push_back(std::move(step));
        return;
    }
    mRedo.clear();
    // Steps join the last action only while typing is open; BeginAction and both pops close it.
    if (kind == kUndoTyping && mTypingOpen && !mUndo.empty() && mUndo.back().kind == kUndoTyping) {
        mUndo.back().steps.push_back(std::move(step));
        return;
    }
    mTypingOpen = kind == kUndoTyping;
    mUndo.push_back(UndoAction{kind, {std::move(step)}});
}

void UndoStack::BeginAction() {
    if (mDepth++ == 0)
        mGroup = UndoAction{};
    mTypingOpen = false;
}

bool UndoStack::EndAction(SInt16 kind) {
    if (mDepth == 0)
        return false;
    if (--mDepth == 0 && !mGroup.steps.empty()) {
        mGroup.kind = kind;
        mRedo.clear();
        mUndo.push_back(std::move(mGroup));
        mGroup = UndoAction{};
    }
    return true;
}

void UndoStack::Clear() {
    mUndo.clear();
    mRedo.clear();
    mGroup = UndoAction{};
    mDepth = 0;
    mTypingOpen = false;
}

// With three undoable actions, 1 reads mUndo[2], 3 reads mUndo[0] and 4 gives kUndoNone; -1 is the
// next redo.
SInt16 UndoStack::KindAt(SInt32 index) const {
    if (index > 0 && std::size_t(index) <= mUndo.size())
        return mUndo[mUndo.size() - std::size_t(index)].kind;
    if (index < 0 && std::size_t(-index) <= mRedo.size())
        return mRedo[mRedo.size() - std::size_t(-index)].kind;
    return kUndoNone;
}

// Needs a non-empty list, so check CanUndo first.
UndoAction UndoStack::PopUndo() {
    UndoAction a = std::move(mUndo.back());
    mUndo.pop_back();
    mTypingOpen = false;
    return a;
}

UndoAction UndoStack::PopRedo() {
    UndoAction a = std::move(mRedo.back());
    mRedo.pop_back();
    mTypingOpen = false;
    return a;
}

} // namespace toolbox::text
