#pragma once
// Doubles for the drawing policy tests: a policy whose text measuring a test scripts, and a
// fractional context that records the stroke colours set on it.

#include "map/render/DrawingPolicy.h"
#include "platform/QuartzDC.h"
#include "toolbox/gfx/CGContext.h"

#include <functional>
#include <string>
#include <vector>

// Sizes titles with a scripted measure: by default every text needs 10 pixels.
struct MeasuredPolicy : DrawingPolicy {
    bool computes = true;
    std::function<int(const std::string&, const SRect&)> measure;
    mutable int measured = 0;

    bool CanComputeSize() const override { return computes; }

protected:
    int NeededHeight(const SFont&, const std::string& text, const SRect& r) const override {
        ++measured;
        return measure ? measure(text, r) : 10;
    }
};

// A context over a layer of its own that keeps every stroke colour it is given.
struct StrokeRecorder : QuartzDC {
    explicit StrokeRecorder(CGLayer* layer) : QuartzDC(layer) {}
    void Stroke(const PColor& c) override {
        strokes.push_back(c);
        QuartzDC::Stroke(c);
    }
    std::vector<PColor> strokes;
};
