#pragma once
// A white canvas with a port over it, current for the test's scope.

#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <memory>

struct TestPort {
    explicit TestPort(int width = 100, int height = 80, Point globalOrigin = {})
        : canvas(std::make_shared<toolbox::Canvas>(width, height)), port(canvas, globalOrigin),
          saver(&port) {
        canvas->Clear(kWhite);
    }

    toolbox::RGBA8 At(int x, int y) const { return canvas->PixelAt(x, y); }

    static constexpr toolbox::RGBA8 kWhite{255, 255, 255, 255};
    static constexpr toolbox::RGBA8 kBlack{0, 0, 0, 255};

    std::shared_ptr<toolbox::Canvas> canvas;
    GrafPort port;
    StGrafPortSaver saver;
};
