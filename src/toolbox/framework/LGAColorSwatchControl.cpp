/*
 * Holds a colour and offers it to the display's picker on a click; a different choice goes through
 * SetSwatchColor, which stores, redraws and broadcasts.
 */
#include "toolbox/framework/LGAColorSwatchControl.h"

#include "toolbox/display/Display.h"

LGAColorSwatchControl::LGAColorSwatchControl(PaneIDT paneID, Rect frame, MessageT message,
                                             const RGBColor& colour, const std::string& prompt)
    : LControl(paneID, frame, message), mColour(colour), mPrompt(prompt) {}

void LGAColorSwatchControl::SetSwatchColor(const RGBColor& colour) {
    if (colour.red == mColour.red && colour.green == mColour.green && colour.blue == mColour.blue)
        return;
    // Stored before the broadcast, so that a listener asking for the colour gets the new one.
    mColour = colour;
    Refresh();
    BroadcastValueMessage();
}

void LGAColorSwatchControl::SimulateHotSpotClick(SInt16) {
    if (!IsEnabled())
        return;
    // Starts as the current colour and is used only when the picker reports a choice.
    RGBColor chosen = mColour;
    if (toolbox::Display::Get().PickColor(mPrompt, mColour, chosen))
        SetSwatchColor(chosen);
}
