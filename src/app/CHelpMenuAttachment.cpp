#include "app/CHelpMenuAttachment.h"

#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"

CHelpMenuAttachment::CHelpMenuAttachment(ResIDT menuID)
    : LAttachment(msg_AnyMessage, true), mMenuID(menuID) {
    SetUpHelpMenu();
}

CHelpMenuAttachment::~CHelpMenuAttachment() {
    if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar(); bar && mInstalled &&
                                                        bar->FetchMenu(mMenuID) == mMenu.get())
        bar->RemoveMenu(mMenu.get());
}

void CHelpMenuAttachment::SetUpHelpMenu() {
    try {
        mMenu = std::make_unique<LMenu>(mMenuID);
    } catch (...) {
        Throw_(FourCC("nilP"));
    }
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar == nullptr)
        return;
    if (LMenu* shown = bar->FetchMenu(mMenuID))
        bar->RemoveMenu(shown);
    bar->InstallMenu(mMenu.get());
    mInstalled = true;
    if (LMenu* system = GetHelpMenuHandle()) {
        mSystemItemCount = system->CountItems();
        for (SInt16 i = 1; i <= mMenu->CountItems(); ++i)
            if (const LMenu::Item* item = mMenu->GetItem(i))
                system->AppendUTF8Command(item->text, item->command);
        bar->RemoveMenu(mMenu.get());
        mInstalled = false;
    }
}

bool CHelpMenuAttachment::IsHelpCommand(CommandT& command) const {
    ResIDT menuID = 0;
    SInt16 item = 0;
    if (!LCommander::IsSyntheticCommand(command, menuID, item))
        return false;
    if (menuID == kSystemHelpMenuID)
        item = SInt16(item - mSystemItemCount);
    else if (menuID != mMenuID)
        return false;
    if (item < 1 || item > mMenu->CountItems())
        return false;
    command = LApplication::ItemCommand(mMenuID, item, mMenu->CommandFromIndex(item));
    return true;
}

void CHelpMenuAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    if ((message >= 810 && message <= 814) || message == 816)
        return;
    CommandT command = message;
    if (IsHelpCommand(command) && command != message) {
        LCommander::ProcessCommand(command, ioParam);
        SetExecuteHost(false);
    }
}
