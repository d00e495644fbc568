#pragma once
// The drawing context of whatever port is current; it keeps no state of its own.

#include "platform/DC.h"

class LPane;

class QuickdrawDC : public DC {
public:
    QuickdrawDC() = default;
    // The pane is not kept.
    explicit QuickdrawDC(LPane*) {}

    bool IsQuickdraw() const override { return true; }
    // Draws through the blend mode with a grey weight of the opacity.
    void Opacity(double a) const override;
};
