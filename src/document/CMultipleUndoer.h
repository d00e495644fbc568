#pragma once
// The document's undo list: every posted action is kept, so that any number of them can be
// undone and redone in order. Posting a null action empties the list.

#include "toolbox/framework/LUndoer.h"

#include <cstddef>
#include <memory>
#include <vector>

class CMultipleUndoer : public LUndoer {
public:
    static constexpr long kAll = 2147483647;

    CMultipleUndoer();
    ~CMultipleUndoer() override;

    void PostAction(LAction* action) override;
    virtual void FindRedoStatus(SCommandStatus* status);
    void FindUndoStatus(SCommandStatus* status) override;
    virtual void UndoAction();
    virtual void RedoAction();
    // Deletes the actions at the 1-based positions from .. to that exist.
    void ClearActionList(long from, long to);

    std::size_t CurrentIndex() const { return mCurrent; }
    std::size_t ActionCount() const { return mActions.size(); }
    // The action at the 1-based position, or null.
    LAction* ActionAt(std::size_t index) const;

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    std::vector<std::unique_ptr<LAction>> mActions;
    // Actions 1 .. mCurrent are done, newest last; those after it are undone.
    std::size_t mCurrent = 0;
};
