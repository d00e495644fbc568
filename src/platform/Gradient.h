#pragma once
// A smooth two-colour fill of a rectangle on a fractional context: axial from a start point
// to an end point, or radial outward from a point a quarter of the way into the rectangle.
// Built, drawn once and dropped.

#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"

class DC;

class Gradient {
public:
    Gradient(const PColor& from, const PColor& to, const SRect& rect, const SPoint& start,
             const SPoint& end);
    virtual ~Gradient() = default;

    // Shades the rectangle, clipped to it; the context's state is as it was afterwards.
    virtual void Draw(DC* dc);
    virtual void Radial(bool on) { mRadial = on; }
    virtual bool Radial() const { return mRadial; }

private:
    PColor mFrom;
    PColor mTo;
    SRect mRect;
    SPoint mStart;
    SPoint mEnd;
    bool mRadial = false;
};
