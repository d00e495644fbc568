#pragma once
// A titled button that pops up a menu of its own; its value is the menu's current item.

#include "toolbox/framework/LPopupButton.h"

class LBevelButton : public LPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("bevb");

    using LPopupButton::LPopupButton;

    SInt16 GetFrameWidth() const { return SInt16(GetFrame().right - GetFrame().left); }
};
