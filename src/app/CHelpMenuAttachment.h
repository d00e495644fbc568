#pragma once
// The application's help items (menu 135). Where the system has a Help menu they are
// appended to it and their commands translated back; here there is none, so menu 135 stays
// in the menu bar and its items carry their own commands.

#include "toolbox/framework/LAttachment.h"

#include <memory>

class LMenu;

class CHelpMenuAttachment : public LAttachment {
public:
    // The system Help menu's id, whose items come after those it had already.
    static constexpr ResIDT kSystemHelpMenuID = -16490;

    // 'nilP' when the menu cannot be loaded.
    explicit CHelpMenuAttachment(ResIDT menuID);
    ~CHelpMenuAttachment() override;

    virtual void SetUpHelpMenu();
    // For a command of one of the help items: replaces it by the item's own command (or the
    // item's synthetic command) and answers true.
    virtual bool IsHelpCommand(CommandT& command) const;
    // The system Help menu: none on this system.
    virtual LMenu* GetHelpMenuHandle() const { return nullptr; }
    LMenu* GetMacMenuH() const { return mMenu.get(); }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    std::unique_ptr<LMenu> mMenu;
    SInt16 mSystemItemCount = 0;
    ResIDT mMenuID;
    bool mInstalled = false;
};
