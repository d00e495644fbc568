#pragma once
// The standard pop-up menu: a pop-up button whose items' texts say what they stand for.

#include "toolbox/framework/LPopupButton.h"

#include <string>

class LStdPopupMenu : public LPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("popm");

    using LPopupButton::LPopupButton;

    // The item's whole text, UTF-8; empty outside 1 ... item count.
    std::string GetItemText(SInt16 item) const;
    std::string GetCurrentItemText() const { return GetItemText(GetCurrentMenuItem()); }
};
