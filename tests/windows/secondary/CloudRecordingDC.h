#pragma once
// A drawing context for word clouds that keeps what it was asked to draw with.

#include "platform/DC.h"
#include "platform/PColor.h"

#include <string>
#include <vector>

// Records what is drawn with: each colour set, each font size selected, each frame.
struct RecordingDC : DC {
    std::vector<PColor> strokes;
    std::vector<double> sizes;
    std::vector<double> pens;
    void Stroke(const PColor& c) override { strokes.push_back(c); }
    void SetFont(const std::string&, double size) override { sizes.push_back(size); }
    void PenSize(double w) override { pens.push_back(w); }
};
