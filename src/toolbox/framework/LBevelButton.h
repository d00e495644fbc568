#pragma once
// A titled button that pops up a menu of its own; its value is the menu's current item.

#include "toolbox/framework/LPopupButton.h"

class LBevelButton : public LPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("bevb");
    // The mark of the item chosen last.
    static constexpr UInt16 kCheckMark = 18;

    using LPopupButton::LPopupButton;

    SInt16 GetFrameWidth() const { return SInt16(GetFrame().right - GetFrame().left); }

    // The user's choice of an item: it becomes current and takes the check mark from the
    // item chosen before, and the button tells its listeners even when the item was current
    // already, so that choosing it again acts again. Nothing for an item outside the menu.
    void SetValue(SInt32 value) override;
};
