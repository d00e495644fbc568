#include "toolbox/framework/LBevelButton.h"

void LBevelButton::SetValue(SInt32 value) {
    if (value < 1 || value > GetMenuItemCount())
        return;
    if (LMenu::Item* before = GetMenu()->GetItem(GetCurrentMenuItem());
        before != nullptr && before->mark == kCheckMark)
        before->mark = 0;
    LMenuController::SetCurrentMenuItem(SInt16(value));
    GetMenu()->GetItem(SInt16(value))->mark = kCheckMark;
    Refresh();
    BroadcastValueMessage();
}
