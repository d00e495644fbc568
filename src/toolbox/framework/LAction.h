#pragma once
// An undoable change: it performs itself on redo and takes itself back on undo, and names
// both steps for the Undo and Redo menu items from a pair of string lists.

#include "toolbox/framework/MacTypes.h"

#include <string>

class LAction {
public:
    // The undo text is item textIndex of list stringListID + 1, the redo text the same item of
    // stringListID.
    LAction(ResIDT stringListID = 0, SInt16 textIndex = 0, bool alreadyDone = false);
    LAction(const LAction&) = delete;
    LAction& operator=(const LAction&) = delete;
    virtual ~LAction();

    virtual void Finalize() {}
    virtual void Redo();
    virtual void Undo();
    virtual bool IsPostable() const { return true; }
    virtual bool CanRedo() const { return !mIsDone; }
    virtual bool CanUndo() const { return mIsDone; }
    virtual void GetDescription(std::string& outRedoText, std::string& outUndoText) const;

    bool IsDone() const { return mIsDone; }
    SInt16 TextIndex() const { return mTextIndex; }

protected:
    virtual void RedoSelf() {}
    virtual void UndoSelf() {}
    // For actions that perform themselves when they are made.
    void SetDone(bool done) { mIsDone = done; }

private:
    ResIDT mStringListID;
    SInt16 mTextIndex;
    bool mIsDone;
};
