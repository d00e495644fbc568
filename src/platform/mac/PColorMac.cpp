/*
 * Reads and sets the colours and pen mode of the current QuickDraw port, and runs the colour
 * picker.
 */
#include "platform/mac/PColorMac.h"

#include "platform/Platform.h"
#include "toolbox/display/Display.h"
#include "toolbox/gfx/QuickDraw.h"

PColorImpl* Platform::PColorHelper() { return new PColorMac; }

PColor PColorMac::GetForeground() {
    RGBColor c;
    GetForeColor(&c);
    return PColor(c);
}

PColor PColorMac::GetBackground() {
    RGBColor c;
    GetBackColor(&c);
    return PColor(c);
}

PColor PColorMac::Pick(const PColor& initial) {
    PColor chosen = initial;
    // The result can be ignored: on a cancel, chosen still holds the initial colour.
    Choose(initial, chosen);
    return chosen;
}

bool PColorMac::Choose(const PColor& initial, PColor& chosen) {
    RGBColor picked = initial.GetRGBColor();
    if (!toolbox::Display::Get().PickColor("Color:", initial.GetRGBColor(), picked))
        return false;
    chosen = PColor(picked);
    return true;
}

// Sets the weights that the blend pen mode uses, so it matters only together with Blend.
void PColorMac::Opaque(const PColor& weight) { OpColor(&weight.GetRGBColor()); }
void PColorMac::Blend() { PenMode(blend); }
void PColorMac::NoBlend() { PenMode(srcCopy); }
void PColorMac::Overlay() { PenMode(srcOr); }
