#pragma once
// A pop-up menu button: its value is the current item.

#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

class LPopupButton : public LControl, public LMenuController {
public:
    static constexpr ClassIDT class_ID = FourCC("popb");

    LPopupButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                 const std::string& title = {});

    SInt32 GetValue() const override { return GetCurrentMenuItem(); }
    void SetValue(SInt32 value) override;
    void SetCurrentMenuItem(SInt16 item) override;
};

// A pop-up button of a class built like LPopupButton, from a pane resource: the resource's
// value is its current item, set without broadcasting.
template <typename Popup>
std::unique_ptr<Popup> MakePopupFromResource(const toolbox::PaneResource& r) {
    auto popup = std::make_unique<Popup>(r.paneID, r.frame, r.message, r.menuID, r.text);
    if (r.value > 0)
        popup->LMenuController::SetCurrentMenuItem(SInt16(r.value));
    return popup;
}
