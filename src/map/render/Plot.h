#pragma once
// A small chart of a note's children inside its body: an area plot, or a bar graph when the
// pattern holds "bargraph". The pattern's parenthesised list gives the value expression,
// evaluated for each child, then optionally the minimum and maximum, evaluated for the note.
// Made, drawn once and dropped.

#include "platform/PColor.h"
#include "platform/SRect.h"

#include <memory>
#include <string>
#include <vector>

class ActionArgList;
class DC;
class Node;

class Plot {
public:
    // Reads and evaluates everything; `node` is the note whose children are plotted.
    Plot(const Node* node, const std::string& pattern, const SRect& rect, const PColor& first,
         const PColor& second);
    virtual ~Plot();
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    // Nothing for fewer than two values or a body 2 pixels high or lower.
    virtual void Draw(DC* dc);
    // The number of values: of the children that are neither adornments nor separators.
    virtual int Points() const { return int(mValues.size()); }
    // The values as pixel heights above the bottom, cut at the bottom and top edges.
    virtual void Scale();
    virtual void Opaque(unsigned long level) const;
    virtual void PlotBars(DC* dc) const;
    virtual void PlotNormally(DC* dc) const;

    const std::vector<double>& Values() const { return mValues; }
    const std::vector<double>& Heights() const { return mHeights; }
    double Min() const { return mMin; }
    double Max() const { return mMax; }
    bool Bars() const { return mBars; }
    // The body's colours as the caller gave them; the plot paints in the note's "PlotColor".
    const PColor& First() const { return mFirst; }
    const PColor& Second() const { return mSecond; }

private:
    const Node* mNode;
    std::string mPattern;
    SRect mRect;
    PColor mFirst, mSecond;
    PColor mPlotColor;
    std::unique_ptr<ActionArgList> mArgs;
    std::vector<double> mValues;
    std::vector<double> mHeights;
    double mMax = 1.0;
    double mMin = 0.0;
    bool mBars = false;
};
