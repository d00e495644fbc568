#pragma once
// A colour-icon button that only the opaque part of its icon answers: a click on a
// transparent pixel goes to what lies behind.

#include "toolbox/framework/LCicnButton.h"

class TransparentCicnButton : public LCicnButton {
public:
    static constexpr ClassIDT class_ID = FourCC("tcib");

    using LCicnButton::LCicnButton;

    static void RegisterClass();

    // False when the button is disabled or the port point lies outside its frame; otherwise
    // the icon's hot-spot test at the point.
    bool IsHitBy(SInt32 h, SInt32 v) override;
};
