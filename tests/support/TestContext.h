#pragma once
// A fractional drawing context over a white layer, flipped so that y grows downwards from the
// top left, as a pane's context is.

#include "platform/QuartzDC.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"

struct TestContext {
    // A transparent layer when `white` is false.
    explicit TestContext(int width = 100, int height = 80, bool white = true)
        : layer(width, height), dc((Prepare(layer, white), &layer)) {}

    toolbox::RGBA8 At(int x, int y) const { return layer.GetContext()->GetCanvas().PixelAt(x, y); }
    CGContext* cg() const { return dc.GetCG(); }

    static void Prepare(CGLayer& layer, bool white) {
        if (white)
            layer.GetContext()->GetCanvas().Clear({255, 255, 255, 255});
    }

    CGLayer layer;
    QuartzDC dc;
};
