/*
 * Shows a menu through a platform implementation held in mImpl: Track stores the chosen menu and
 * item, and ChosenCommand turns an item into its command.
 */
#include "platform/ContextualMenu.h"

#include "platform/SMenu.h"
#include "platform/SPoint.h"
#include "platform/mac/ContextualMenuMac.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/UCursor.h"

ContextualMenu::ContextualMenu(SMenu* menu)
    : mMenu(menu), mImpl(std::make_shared<ContextualMenuMac>()) {}

ContextualMenu::~ContextualMenu() { mMenu = nullptr; }

short ContextualMenu::Track(Point where, short textTraitsId, unsigned char evenIfReleased) {
    // Refusing to show returns 0 but leaves the stored choice of an earlier call in place.
    if (!mMenu || (!evenIfReleased && !StillDown()))
        return 0;
    UCursor::SetArrow();
    mImpl->HandlePopupMenuSelect(mMenu, SPoint(where), 1, textTraitsId, mChosenMenu, mChosenItem);
    return mChosenItem;
}

long ContextualMenu::ChosenCommand(int item) {
    return mMenu && item != 0 ? mMenu->GetCommand(item) : 0;
}

bool ContextualMenu::IsStaticCommand(long command) const { return mImpl->IsStaticCommand(command); }

bool ContextualMenu::CheckMouseMoved(const SEvent& press, int waitTicks) {
    // The object serves only to reach the implementation, so it needs no menu.
    ContextualMenu asking(nullptr);
    return asking.mImpl->CheckMouseMoved(press, waitTicks);
}
