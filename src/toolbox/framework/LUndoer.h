#pragma once
// The framework's undoer: an attachment of a commander that catches posted actions,
// performs them and keeps the last one, so that Undo and Redo can toggle it.

#include "toolbox/framework/LAttachment.h"

#include <memory>

class LAction;

// The Redo command: its number and the code that some menus send for it.
constexpr CommandT cmd_Redo = 28;
constexpr CommandT cmd_RedoCode = FourCC("reDO");
// The disabled Redo and Undo item texts.
constexpr ResIDT STRx_RedoDisabled = 150;
constexpr ResIDT STRx_UndoDisabled = 151;
// The redo texts of the actions; the undo texts are the next list.
constexpr ResIDT STRx_RedoEdit = 1000;
constexpr ResIDT STRx_UndoEdit = 1001;

class LUndoer : public LAttachment {
public:
    LUndoer();
    ~LUndoer() override;

    virtual void PostAction(LAction* action);
    // Undoes the kept action when it is done, redoes it otherwise.
    virtual void ToggleAction();
    virtual void FindUndoStatus(SCommandStatus* status);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
    // Performs the action once. When that throws, finalises and deletes the action, throws
    // the error code again when it is not 0 and otherwise answers false.
    static bool PerformFirst(LAction* action);
    // An action that is not kept: performed, finalised and deleted.
    static void PerformAndDiscard(LAction* action);

private:
    std::unique_ptr<LAction> mAction;
};
