/*
 * Turns one number per child of a note into a filled polygon across a rectangle. The constructor
 * does all the evaluating; Draw then scales the numbers to heights and hands over to one of two
 * tracers, which read the heights Scale left behind and so have to run after it.
 */
#include "map/render/Plot.h"

#include "foundation/Parser.h"
#include "language/Action.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/SPolygon.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <cmath>

Plot::Plot(const Node* node, const std::string& pattern, const SRect& rect, const PColor& first,
           const PColor& second)
    : mNode(node), mPattern(pattern), mRect(rect), mFirst(first), mSecond(second) {
    const std::size_t open = mPattern.find('(');
    // A pattern without a parenthesis gives an empty argument list text.
    const std::string text =
        open == std::string::npos ? std::string() : Parser::TrimParens(mPattern.substr(open));
    mArgs = std::make_unique<ActionArgList>(text, ',');
    if (!mNode)
        return;
    for (const Node* child = mNode->Son(); child; child = child->Brother())
        if (!child->IsAdornment() && !child->IsSeparator())
            mValues.push_back(mArgs->GetFor(child, 0));
    // The data's own range is the default; without values the limits stay 0 and 1.
    if (!mValues.empty()) {
        const auto [low, high] = std::minmax_element(mValues.begin(), mValues.end());
        mMin = *low;
        mMax = *high;
    }
    // Each limit is replaced on its own, so a second argument alone fixes the minimum while the
    // maximum still follows the data.
    if (mArgs->size() > 1)
        mMin = mArgs->GetFor(mNode, 1);
    if (mArgs->size() > 2)
        mMax = mArgs->GetFor(mNode, 2);
    mBars = mPattern.find("bargraph") != std::string::npos;
    mPlotColor = mNode->GetColor("PlotColor");
}

Plot::~Plot() = default;

void Plot::Draw(DC* dc) {
    if (mRect.Height() <= 2 || mValues.size() < 2)
        return;
    // The port's colours and pen come back afterwards; the blend set here is for this plot.
    StColorState colours;
    StPenState pen;
    dc->Save();
    mPlotColor.Foreground();
    mPlotColor.Fill(dc);
    Opaque(0xB000);
    dc->Opacity(0.75);
    Scale();
    if (mBars)
        PlotBars(dc);
    else
        PlotNormally(dc);
    dc->Restore();
}

void Plot::Scale() {
    mHeights.clear();
    double range = mMax - mMin;
    // Equal limits would divide by zero; with a range of 1, values equal to the minimum get height
    // 0.
    if (range == 0)
        range = 1.0;
    const double h = mRect.Height();
    for (const double v : mValues) {
        // With limits 0 and 10 and a height of 40, a value of 5 gives 20, and 15 gives 60, cut to
        // 40.
        const double height = h * (v - mMin) / range;
        mHeights.push_back(height > 0 ? std::min(height, h) : 0.0); // no number gives 0 too
    }
}

void Plot::Opaque(unsigned long level) const {
    const PColor weight(level, level, level);
    weight.Opaque();
    weight.Blend();
}

void Plot::PlotNormally(DC* dc) const {
    const std::size_t n = mHeights.size();
    if (n < 2)
        return;
    const double l = mRect.Left(), b = mRect.Bottom();
    // The first and last points lie on the side edges: 5 values over 100 pixels are 25 apart.
    // Fewer than two would divide by zero.
    const double step = double(mRect.Width()) / double(n - 1);
    SPolygon polygon;
    for (std::size_t i = 0; i < n; ++i)
        polygon.Add(l + double(i) * step, b - mHeights[i]);
    polygon.Add(l + double(n - 1) * step, b);
    polygon.Add(l, b);
    polygon.Paint(dc);
}

void Plot::PlotBars(DC* dc) const {
    const std::size_t n = mHeights.size();
    if (n == 0)
        return;
    const double l = mRect.Left(), b = mRect.Bottom();
    const double step = double(mRect.Width()) / double(n);
    // Neighbouring bars share one rounded edge, so no seam opens between them: 3 bars over 100
    // pixels have edges at 0, 33, 67 and 100.
    auto x = [step](std::size_t k) { return double(std::lround(double(k) * step)); };
    SPolygon polygon;
    for (std::size_t i = 0; i < n; ++i) {
        polygon.Add(l + x(i), b - mHeights[i]);
        polygon.Add(l + x(i + 1), b - mHeights[i]);
    }
    polygon.Add(mRect.Right(), b);
    polygon.Add(l, b);
    polygon.Paint(dc);
}
