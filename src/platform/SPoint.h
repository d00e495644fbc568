#pragma once
// An integer point: x grows to the right, y downward. It meets the drawing port as a 16-bit
// platform point.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/CGContext.h"

class SPointImpl;

class SPoint {
public:
    SPoint() = default;
    SPoint(int xx, int yy) : x(xx), y(yy) {}
    // The way back from a platform point sign-extends its fields.
    explicit SPoint(const Point& p) : x(p.h), y(p.v) {}
    SPoint(const SPoint&) = default;
    SPoint& operator=(const SPoint&) = default;
    virtual ~SPoint() = default;

    // The low 16 bits of each coordinate.
    Point AsPoint() const { return Point{SInt16(y), SInt16(x)}; }

    SPoint operator+(const SPoint& o) const;
    SPoint operator-(const SPoint& o) const;
    SPoint operator-() const;
    SPoint operator*(double f) const;
    SPoint operator/(double f) const;
    bool operator==(const SPoint& o) const { return x == o.x && y == o.y; }

    CGPoint AsCGPoint() const { return CGPoint{CGFloat(x), CGFloat(y)}; }

    // In the current port's local coordinates; the caller sets the port.
    static SPoint GetMouse();
    // From the current port's local coordinates to the screen's.
    SPoint LocalToGlobal() const;

    SInt32 x = 0;
    SInt32 y = 0;

    static SPointImpl* impl;
};

// What a point needs of the platform.
class SPointImpl {
public:
    virtual SPoint GetMouse() = 0;
    virtual SPoint LocalToGlobal(const SPoint* p) = 0;
};
