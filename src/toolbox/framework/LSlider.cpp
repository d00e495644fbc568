/*
 * Passes the constructor's arguments straight to LControl and adds no state.
 */
#include "toolbox/framework/LSlider.h"

LSlider::LSlider(PaneIDT paneID, Rect frame, MessageT message, SInt32 value, SInt32 minValue,
                 SInt32 maxValue)
    : LControl(paneID, frame, message, value, minValue, maxValue) {}
