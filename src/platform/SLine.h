#pragma once
// A polyline: a straight link, the outline of a shape, a row of a gradient, or a curved link
// sampled from a cubic Bezier curve.

#include "toolbox/framework/MacTypes.h"

#include <vector>

class DC;
class PColor;
class SLineImpl;
class SPoint;
class SRect;

class SLine {
public:
    // The number of points of a sampled curve.
    static const int MAX_POINTS;

    SLine() = default;
    SLine(short x1, short y1, short x2, short y2);
    SLine(const SPoint& a, const SPoint& b);
    virtual ~SLine() = default;

    int Count() const { return count; }
    // Sets the count; the array grows to at least 2 points, new ones at (0, 0).
    void SetPoints(int n);
    Point& operator[](int i) { return points[std::size_t(i)]; }
    const Point& operator[](int i) const { return points[std::size_t(i)]; }
    const Point* Control() const { return control; }

    // On the current port with its pen.
    virtual void Draw();
    // Sets a square pen of the width (when above 1) and the colour, neither restored.
    virtual void Draw(const PColor& c, int width);
    virtual void Draw(DC* dc, const PColor& c, int width);
    virtual void Draw(DC* dc);
    // Recomputes the curve between the first and last point and draws it.
    virtual void DrawBezier(DC* dc, double a, double b, double c);
    // Adds the polyline to the context's path without drawing it.
    virtual void Path(DC* dc);
    // The straight line or the sampled curve from p0 to p1.
    virtual void Bezier(Point p0, Point p1, double a, double b, int threshold, double c);
    virtual SRect Bounds() const;
    // 2 when the points are nearer than the threshold or share a row or column, else
    // MAX_POINTS.
    virtual int BezierPoints(Point p0, Point p1, int threshold);
    virtual void BezierControlPoints(Point* out, Point p0, Point p1, double a, double b, double c);
    virtual void CalculateCurve(Point* ctrl, int n);

    static void Draw(const Point& a, const Point& b);
    static void Draw(short x1, short y1, short x2, short y2);
    static void Draw(DC* dc, const Point& a, const Point& b);
    static void Draw(DC* dc, short x1, short y1, short x2, short y2);

    static SLineImpl* impl;

private:
    int count = 0;
    std::vector<Point> points;
    Point control[4];
};

// What a line needs of the platform.
class SLineImpl {
public:
    virtual void MoveTo(const SPoint& p) = 0;
    virtual void LineTo(const SPoint& p) = 0;
};
