/*
 * Makes the control's value and the menu's current item one thing: SetValue goes through
 * SetCurrentMenuItem, which redraws and broadcasts only when the item held afterwards differs from
 * the one before.
 */
#include "toolbox/framework/LPopupButton.h"

LPopupButton::LPopupButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                           const std::string& title)
    : LControl(paneID, frame, message, 0, 0, 0x7FFF), LMenuController(menuID) {
    SetDescriptor(title);
}

void LPopupButton::SetValue(SInt32 value) { SetCurrentMenuItem(SInt16(value)); }

void LPopupButton::SetCurrentMenuItem(SInt16 item) {
    const SInt16 before = GetCurrentMenuItem();
    LMenuController::SetCurrentMenuItem(item);
    if (GetCurrentMenuItem() != before) {
        Refresh();
        BroadcastValueMessage();
    }
}
