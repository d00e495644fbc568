#pragma once
// A slider: a control whose value the user drags between its minimum and maximum.

#include "toolbox/framework/LControl.h"

class LSlider : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("slid");

    LSlider(PaneIDT paneID, Rect frame, MessageT message, SInt32 value, SInt32 minValue,
            SInt32 maxValue);
};
