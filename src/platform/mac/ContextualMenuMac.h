#pragma once
// Contextual menus over the menus, the mouse and the clock of the platform.

#include "platform/ContextualMenu.h"

class ContextualMenuMac : public ContextualMenuImpl {
public:
    bool CheckMouseMoved(const SEvent& press, int waitTicks) override;
    bool IsStaticCommand(long command) const override;
    short HandlePopupMenuSelect(SMenu* menu, const SPoint& where, short popUpItem,
                                short textTraitsId, short& menuId, short& item) override;
};
