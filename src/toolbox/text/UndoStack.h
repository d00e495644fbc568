#pragma once
// The engine's undo and redo history: actions of a kind (1 "Change", 2 typing, 3 cut,
// 4 paste, 5 clear, 6 drag, 7 drop, 8 case), each a list of steps that put back what a
// range held before.

#include "toolbox/text/TextFragment.h"

#include <vector>

namespace toolbox::text {

enum UndoKind : SInt16 {
    kUndoNone = 0,
    kUndoChange = 1,
    kUndoTyping = 2,
    kUndoCut = 3,
    kUndoPaste = 4,
    kUndoClear = 5,
    kUndoDrag = 6,
    kUndoDrop = 7,
    kUndoCase = 8,
};

struct UndoStep {
    SInt32 start = 0;
    // What [start, start + length) held before; for a format step, only its formats count.
    TextFragment before;
    SInt32 length = 0;
    bool textChanged = true;
};

struct UndoAction {
    SInt16 kind = kUndoChange;
    std::vector<UndoStep> steps;
};

class UndoStack {
public:
    // A new action clears the redo list; typing joins an open typing action.
    void Record(SInt16 kind, UndoStep step);
    void BeginAction();
    // Closes the outermost group as one action of the kind; false when none was open.
    bool EndAction(SInt16 kind);
    bool InGroup() const { return mDepth > 0; }
    void EndTyping() { mTypingOpen = false; }
    bool IsTyping() const { return mTypingOpen; }
    void Clear();

    // The kind of the index-th undoable action (index > 0) or redoable one (index < 0).
    SInt16 KindAt(SInt32 index) const;
    bool CanUndo() const { return !mUndo.empty(); }
    bool CanRedo() const { return !mRedo.empty(); }
    UndoAction PopUndo();
    UndoAction PopRedo();
    void PushUndo(UndoAction a) { mUndo.push_back(std::move(a)); }
    void PushRedo(UndoAction a) { mRedo.push_back(std::move(a)); }

private:
    std::vector<UndoAction> mUndo;
    std::vector<UndoAction> mRedo;
    UndoAction mGroup;
    int mDepth = 0;
    bool mTypingOpen = false;
};

} // namespace toolbox::text
