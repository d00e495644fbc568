#pragma once
// A closed polygon that keeps each vertex both as an integer point and as a fractional one.

#include "platform/FPoint.h"
#include "toolbox/framework/MacTypes.h"

#include <vector>

class DC;
class LPane;
class SPoint;
class SPolygonImpl;

class SPolygon {
public:
    SPolygon() = default;
    virtual ~SPolygon() = default;

    // The integer vertex is truncated toward zero; the fractional one is kept as given.
    void Add(double x, double y);
    void Add(const SPoint& p);
    void clear();
    int Count() const { return count; }
    const std::vector<Point>& Points() const { return points; }
    // i must be below the number of vertices.
    FPoint GetFPoint(int i) const { return fpoints[std::size_t(i)]; }

    // With the current pen: nothing below three vertices.
    void Paint() const;
    // With the context's fill colour, through the fractional vertices.
    void Paint(DC* dc) const;
    void Frame() const;
    void Frame(DC* dc) const;
    // Redraws the area the polygon encloses.
    void Refresh(LPane* pane) const;
    bool IsInside(const SPoint& p) const;

    static SPolygonImpl* impl;

private:
    int count = 0;
    std::vector<Point> points;
    std::vector<FPoint> fpoints;
};

// What a polygon needs of the platform.
class SPolygonImpl {
public:
    virtual void Paint(const SPolygon& poly) = 0;
    virtual void Paint(DC* dc, const SPolygon& poly) = 0;
    virtual void Frame(const SPolygon& poly) = 0;
    virtual void Frame(DC* dc, const SPolygon& poly) = 0;
    virtual void Refresh(LPane* pane, const SPolygon& poly) = 0;
    virtual bool IsInside(const SPoint& p, const SPolygon& poly) = 0;
};
