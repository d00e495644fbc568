#pragma once
// A colour swatch: shows one colour; a click lets the user pick another in the colour
// picker, and a new colour is broadcast with the swatch's value message.

#include "toolbox/framework/LControl.h"

class LGAColorSwatchControl : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("csws");

    LGAColorSwatchControl(PaneIDT paneID, Rect frame, MessageT message, const RGBColor& colour,
                          const std::string& prompt = {});

    void GetSwatchColor(RGBColor& colour) const { colour = mColour; }
    const std::string& GetPrompt() const { return mPrompt; }
    // Redraws, and broadcasts only when the colour changed.
    void SetSwatchColor(const RGBColor& colour);

    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;

private:
    RGBColor mColour;
    std::string mPrompt;
};
