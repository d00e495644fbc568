#pragma once
// Colours on the drawing port and the colour picker.

#include "platform/PColor.h"

class PColorMac : public PColorImpl {
public:
    PColor GetForeground() override;
    PColor GetBackground() override;
    PColor Pick(const PColor& initial) override;
    bool Choose(const PColor& initial, PColor& chosen) override;
    void Opaque(const PColor& weight) override;
    void Blend() override;
    void NoBlend() override;
    void Overlay() override;
};
