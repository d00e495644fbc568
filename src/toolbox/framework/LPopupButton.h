#pragma once
// A pop-up menu button: its value is the current item.

#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LMenuController.h"

class LPopupButton : public LControl, public LMenuController {
public:
    static constexpr ClassIDT class_ID = FourCC("popb");

    LPopupButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                 const std::string& title = {});

    SInt32 GetValue() const override { return GetCurrentMenuItem(); }
    void SetValue(SInt32 value) override;
    void SetCurrentMenuItem(SInt16 item) override;
};
