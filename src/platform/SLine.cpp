/*
 * Holds a list of points and draws it either through the shared platform helper on the current
 * port or as a path on a Quartz context. The drawing overloads first set pen and colour where
 * these are given, then choose between the two by the context. Curved links start from four
 * control points: Bezier samples them into the point list, whereas DrawBezier hands them to Quartz
 * as a true curve.
 */
#include "platform/SLine.h"

#include "platform/DC.h"
#include "platform/Numeric.h"
#include "platform/PColor.h"
#include "platform/Platform.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <cmath>

const int SLine::MAX_POINTS = 128;
SLineImpl* SLine::impl = Platform::SLineHelper();

namespace {
// A null context counts as the current QuickDraw port, so Draw(dc) and DrawBezier accept null.
bool OnQuartz(DC* dc) { return dc && !dc->IsQuickdraw(); }
} // namespace

SLine::SLine(short x1, short y1, short x2, short y2) {
    SetPoints(2);
    points[0] = Point{y1, x1};
    points[1] = Point{y2, x2};
}

SLine::SLine(const SPoint& a, const SPoint& b)
    : SLine(short(a.x), short(a.y), short(b.x), short(b.y)) {}

// The array keeps at least two slots even when count is lower: SetPoints(0) gives count 0 and two
// slots. Loops must therefore go by count, not by the array's size.
void SLine::SetPoints(int n) {
    count = n;
    points.resize(std::size_t(std::max(n, 2)));
}

void SLine::Draw() {
    if (count < 2)
        return;
    impl->MoveTo(SPoint(points[0]));
    for (int i = 1; i < count; ++i)
        impl->LineTo(SPoint(points[std::size_t(i)]));
}

void SLine::Draw(const PColor& c, int width) {
    if (width > 1)
        ::PenSize(SInt16(width), SInt16(width));
    c.Foreground();
    Draw();
}

void SLine::Draw(DC* dc, const PColor& c, int width) {
    if (dc->IsQuickdraw()) {
        Draw(c, width);
        return;
    }
    if (width > 1)
        dc->PenSize(width);
    c.Stroke(dc);
    Draw(dc);
}

void SLine::Draw(DC* dc) {
    if (!OnQuartz(dc)) {
        Draw();
        return;
    }
    if (CGContext* cg = dc->GetCG()) {
        Path(dc);
        cg->StrokePath();
    }
}

// BeginPath starts a new path here. Draw strokes it after this method's Restore, so the path has
// to outlast the restored state.
void SLine::Path(DC* dc) {
    CGContext* cg = dc ? dc->GetCG() : nullptr;
    if (count < 2 || !cg)
        return;
    dc->Save();
    cg->BeginPath();
    cg->MoveToPoint(points[0].h, points[0].v);
    for (int i = 1; i < count; ++i)
        cg->AddLineToPoint(points[std::size_t(i)].h, points[std::size_t(i)].v);
    dc->Restore();
}

void SLine::DrawBezier(DC* dc, double a, double b, double c) {
    if (count < 2)
        return;
    const Point first = points[0], last = points[std::size_t(count - 1)];
    BezierControlPoints(control, first, last, a, b, c);
    CGContext* cg = OnQuartz(dc) ? dc->GetCG() : nullptr;
    // On a QuickDraw port the points already held are drawn; a, b and c only change control there.
    if (!OnQuartz(dc)) {
        Draw();
        return;
    }
    if (!cg)
        return;
    dc->Save();
    cg->BeginPath();
    cg->MoveToPoint(first.h, first.v);
    cg->AddCurveToPoint(control[1].h, control[1].v, control[2].h, control[2].v, control[3].h,
                        control[3].v);
    dc->Restore();
    cg->StrokePath();
}

// With two points the straight line set above stands; the control points are still computed, so
// Control matches the ends.
void SLine::Bezier(Point p0, Point p1, double a, double b, int threshold, double c) {
    SetPoints(2);
    points[0] = p0;
    points[1] = p1;
    const int n = BezierPoints(p0, p1, threshold);
    BezierControlPoints(control, p0, p1, a, b, c);
    if (n > 2)
        CalculateCurve(control, n);
}

SRect SLine::Bounds() const {
    if (count < 1)
        return SRect();
    // Starting from the first point rather than an empty rectangle keeps (0, 0) out of the union.
    const SPoint first(points[0]);
    SRect bounds(first, first);
    for (int i = 1; i < count; ++i) {
        const SPoint p(points[std::size_t(i)]);
        bounds = bounds.Union(SRect(p, p));
    }
    return bounds;
}

int SLine::BezierPoints(Point p0, Point p1, int threshold) {
    const double dx = double(p1.h) - p0.h, dy = double(p1.v) - p0.v;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < threshold || dx * dx < 1 || dy * dy < 1)
        return 2;
    return MAX_POINTS;
}

// A nonzero a makes the curve leave p0 vertically, zero horizontally; b does the same for the
// arrival at p1. The weight c pulls the inner points back towards p0: between 0 and 120, c = 0
// gives (4 * 0 + 8 * 120) / 12 = 80, and c = 2 gives 60.
void SLine::BezierControlPoints(Point* out, Point p0, Point p1, double a, double b, double c) {
    out[0] = p0;
    out[3] = p1;
    const double w = 2 * c + 4;
    auto between = [w](SInt16 from, SInt16 to) {
        return SInt16(platform::Truncate((w * from + 8.0 * to) / (w + 8)));
    };
    out[1] = a != 0 ? Point{between(p0.v, p1.v), p0.h} : Point{p0.v, between(p0.h, p1.h)};
    out[2] = b != 0 ? Point{between(p0.v, p1.v), p1.h} : Point{p1.v, between(p0.h, p1.h)};
}

void SLine::CalculateCurve(Point* ctrl, int n) {
    SetPoints(n);
    if (n < 1)
        return;
    points[0] = ctrl[0];
    const double x0 = ctrl[0].h, x1 = ctrl[1].h, x2 = ctrl[2].h, x3 = ctrl[3].h;
    const double y0 = ctrl[0].v, y1 = ctrl[1].v, y2 = ctrl[2].v, y3 = ctrl[3].v;
    // For n = 128 the samples lie at t = 1/128 to 126/128. The two ends are copied from the
    // control points, so rounding cannot shift them.
    const double step = 1.0 / n;
    double t = step;
    for (int i = 1; i < n - 1 && t < 1; ++i, t += step) {
        // De Casteljau: three rounds of blending neighbours.
        const double u = 1 - t;
        const double xa = u * x0 + t * x1, xb = u * x1 + t * x2, xc = u * x2 + t * x3;
        const double ya = u * y0 + t * y1, yb = u * y1 + t * y2, yc = u * y2 + t * y3;
        const double xd = u * xa + t * xb, xe = u * xb + t * xc;
        const double yd = u * ya + t * yb, ye = u * yb + t * yc;
        const double x = u * xd + t * xe, y = u * yd + t * ye;
        points[std::size_t(i)] = Point{SInt16(platform::Round(y)), SInt16(platform::Round(x))};
    }
    points[std::size_t(n - 1)] = ctrl[3];
}

void SLine::Draw(const Point& a, const Point& b) { SLine(a.h, a.v, b.h, b.v).Draw(); }

void SLine::Draw(short x1, short y1, short x2, short y2) { SLine(x1, y1, x2, y2).Draw(); }

void SLine::Draw(DC* dc, const Point& a, const Point& b) { SLine(a.h, a.v, b.h, b.v).Draw(dc); }

void SLine::Draw(DC* dc, short x1, short y1, short x2, short y2) { SLine(x1, y1, x2, y2).Draw(dc); }
