/*
 * Builds the outlines of shapes as context paths, which Clip, Frame and Fill then use up, so each
 * of them has Path trace the outline again. Many outlines are written in small units, with StUnit
 * moving the origin and scaling the axes around them. A path keeps its points as transformed when
 * they were added, so it outlives the guard's Restore, and a later stroke isn't stretched by the
 * guard's scale.
 */
#include "map/render/SShape.h"

#include "platform/DC.h"
#include "platform/SLine.h"
#include "platform/ShapeOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr CGFloat kPi = std::numbers::pi_v<CGFloat>;

// The origin moved to (x, y) and the axes scaled for the guard's scope, between a Save and a
// Restore of the context. An axis scaled by 0 (or by no number) would squash the outline onto
// a line or a point, so then nothing is changed and the guard answers false.
class StUnit {
public:
    StUnit(DC* dc, double x, double y, double sx, double sy) : mDC(dc) {
        // Negative scales pass, as they mirror the outline; the leaf, lotus and banner turn round
        // that way.
        if (!(std::isfinite(sx) && std::isfinite(sy) && sx != 0 && sy != 0))
            return;
        mDC->Save();
        CGContext* cg = mDC->GetCG();
        cg->TranslateCTM(CGFloat(x), CGFloat(y));
        cg->ScaleCTM(CGFloat(sx), CGFloat(sy));
        mEntered = true;
    }
    ~StUnit() {
        // Restores only what was saved, or the context's stack of states would go out of balance.
        // The transform goes, the path stays.
        if (mEntered)
            mDC->Restore();
    }
    StUnit(const StUnit&) = delete;
    StUnit& operator=(const StUnit&) = delete;
    explicit operator bool() const { return mEntered; }

private:
    DC* mDC;
    bool mEntered = false;
};

// Adds one closed subpath to the current path; starting a new path is left to the caller.
void AddPolygon(CGContext* cg, std::initializer_list<CGPoint> points) {
    bool first = true;
    for (const CGPoint& p : points) {
        if (first)
            cg->MoveToPoint(p.x, p.y);
        else
            cg->AddLineToPoint(p.x, p.y);
        first = false;
    }
    cg->ClosePath();
}

CGPoint P(double x, double y) { return {CGFloat(x), CGFloat(y)}; }

void AddRectangle(CGContext* cg, const SRect& r) {
    cg->BeginPath();
    cg->AddRect(r.AsCGRect());
}

// A closed polyline as a new path.
void Trace(DC* dc, SLine line) {
    line.Path(dc);
    dc->GetCG()->ClosePath();
}

// A new path traced in a space whose unit is u pixels and whose origin is the rectangle's
// top-left corner, w and h being the rectangle's size in it.
void InUnits(DC* dc, const SRect& r, double u, void (*trace)(CGContext* cg, CGFloat w, CGFloat h)) {
    CGContext* cg = dc->GetCG();
    cg->BeginPath();
    // A rectangle of 100 by 40 with u = 20 becomes 5 by 2, and a radius of 1 in the trace means 20
    // pixels. With u = 0 the path stays empty.
    StUnit unit(dc, r.Left(), r.Top(), u, u);
    if (unit)
        trace(cg, CGFloat(r.Width() / u), CGFloat(r.Height() / u));
}

// The radius of the lozenge's and hexagon's ends.
double EndRadius(const SRect& r) { return std::min(r.Width() / 2.0, r.Height() / 2.0); }

// A box with corners of the radius (the plain box for none), traced in units of the radius.
void RoundedBox(DC* dc, const SRect& r, double radius,
                void (*trace)(CGContext* cg, CGFloat w, CGFloat h)) {
    // A radius that is not a number fails this test too and gives the plain box.
    if (radius > 0)
        InUnits(dc, r, radius, trace);
    else
        AddRectangle(dc->GetCG(), r);
}

// The ellipse of a piece's centre and integer half sizes, joined to the path by a line.
void AddEllipseArc(DC* dc, double cx, double cy, int halfWidth, int halfHeight, CGFloat from,
                   CGFloat to) {
    // A unit circle stretched to the half sizes. A half size of 0 adds nothing, so the pieces
    // traced before it stay as they are.
    StUnit unit(dc, cx, cy, halfWidth, halfHeight);
    if (unit)
        dc->GetCG()->AddArc(0, 0, 1, from, to, false);
}

} // namespace

void SShape::Clip(DC* dc) const {
    // These outlines need a CGContext; on a QuickDraw context, or one without it, the call does
    // nothing.
    if (dc->IsQuickdraw() || !dc->GetCG())
        return;
    Path(dc);
    dc->GetCG()->Clip();
}

void SShape::Frame(DC* dc) const {
    if (dc->IsQuickdraw() || !dc->GetCG())
        return;
    Path(dc);
    dc->GetCG()->StrokePath();
}

void SShape::Fill(DC* dc) const {
    if (dc->IsQuickdraw() || !dc->GetCG())
        return;
    Path(dc);
    dc->GetCG()->FillPath();
}

// The pointed shapes trace the same polylines as the rectangle's own forms.
void SDiamondShape::Path(DC* dc) const { Trace(dc, platform::DiamondLine(mRect)); }
void SLeftTagShape::Path(DC* dc) const { Trace(dc, platform::LeftTagLine(mRect)); }
void SRightTagShape::Path(DC* dc) const { Trace(dc, platform::RightTagLine(mRect)); }

void SLozengeShape::Path(DC* dc) const {
    // The unit is half the shorter side, so corners of radius 1 meet as half circles: 100 by 40
    // becomes 5 by 2 with a round end on each short side. Starting halfway up the right side
    // leaves room for the first corner's arc.
    InUnits(dc, mRect, EndRadius(mRect), [](CGContext* cg, CGFloat w, CGFloat h) {
        cg->MoveToPoint(w, h / 2);
        cg->AddArcToPoint(w, h, w / 2, h, 1);
        cg->AddArcToPoint(0, h, 0, h / 2, 1);
        cg->AddArcToPoint(0, 0, w / 2, 0, 1);
        cg->AddArcToPoint(w, 0, w, h / 2, 1);
        cg->ClosePath();
    });
}

void SBiTagShape::Path(DC* dc) const {
    InUnits(dc, mRect, EndRadius(mRect), [](CGContext* cg, CGFloat w, CGFloat h) {
        // The points go on the short sides: at the left and right for a wide box, at the top and
        // bottom for a tall one. A square is 2 by 2 units, where the shoulders meet and a diamond
        // results.
        if (w > h)
            AddPolygon(
                cg, {{0, h / 2}, {1, 0}, {w - 1, 0}, {w, h / 2}, {w - 1, h}, {1, h}, {0, h / 2}});
        else
            AddPolygon(cg,
                       {{0, 1}, {w / 2, 0}, {w, 1}, {w, h - 1}, {w / 2, h}, {0, h - 1}, {0, 1}});
    });
}

void SBubbleShape::Path(DC* dc) const {
    CGContext* cg = dc->GetCG();
    SRect body = mRect;
    // The body takes the upper four fifths, 40 of 50 pixels, and leaves the rest to the tail.
    body.SetBottom(mRect.Top() + int(0.8 * mRect.Height()));
    cg->BeginPath();
    const SPoint bc = body.Center();
    AddEllipseArc(dc, bc.x, bc.y, body.Width() / 2, body.Height() / 2, 0, 2 * kPi);
    // The tail runs the way the body's ellipse does, so that under the non-zero rule it joins
    // the body instead of cutting its overlap out of it.
    const SPoint c = mRect.Center();
    StUnit unit(dc, c.x, c.y, mRect.Width() / 2, mRect.Height() / 2);
    if (!unit)
        return;
    // Here the units are half the whole rectangle, so y = 1 is its bottom edge. The tail leaves
    // the centre, reaches its tip at (-0.35, 1), left of the middle, and comes back; moving to its
    // start keeps it a subpath of its own.
    cg->MoveToPoint(0.1f, 0);
    cg->AddCurveToPoint(0.5f, 0.5f, 0, 1, -0.35f, 1);
    cg->AddCurveToPoint(-0.2f, 0.8f, -0.1f, 0.1f, -0.1f, 0);
    cg->ClosePath();
}

void SCloudShape::Path(DC* dc) const {
    const int l = mRect.Left(), t = mRect.Top(), w = mRect.Width(), h = mRect.Height();
    // Two ellipse sizes make four lobes: for 90 by 60, one of 59 by 39 at the top left and bottom
    // right, and one of 45 by 30 at the top right and bottom left.
    const SRect a(l, t, l + int(0.666 * w), t + int(0.666 * h));
    const SRect q(l, t, l + int(0.5 * w), t + int(0.5 * h));
    const SPoint ac = a.Center(), qc = q.Center();
    dc->GetCG()->BeginPath();
    AddEllipseArc(dc, ac.x, ac.y, a.Width() / 2, a.Height() / 2, 0, 2 * kPi);
    // The angles grow from pi past a full turn to pi / 2, so this lobe covers three quarters of
    // its ellipse, as the last one does. Each arc is joined to the one before by a line.
    AddEllipseArc(dc, qc.x + w / 2, qc.y, q.Width() / 2, q.Height() / 2, kPi, kPi / 2);
    AddEllipseArc(dc, ac.x + w / 3.0, ac.y + h / 3.0, a.Width() / 2, a.Height() / 2, 0, 2 * kPi);
    AddEllipseArc(dc, qc.x, qc.y + h / 2, q.Width() / 2, q.Height() / 2, 0, 3 * kPi / 2);
}

void SLeafShape::Path(DC* dc) const {
    CGContext* cg = dc->GetCG();
    cg->BeginPath();
    const SPoint c = mRect.Center();
    const int s = mDirection ? -1 : 1;
    // The halves are integers, so a rectangle 1 pixel wide or high scales by 0 and leaves an empty
    // path.
    StUnit unit(dc, c.x, c.y, s * (mRect.Width() / 2), mRect.Height() / 2);
    if (!unit)
        return;
    // The leaf runs from x = -1 to its tip at x = 1. The base sets where it touches the top and
    // bottom edges, at b - 1, so 1 puts that in the middle; the bend is the tip's height, 0 being
    // the centre line.
    const CGFloat b = CGFloat(mBase), t = CGFloat(mTip), n = CGFloat(mBend);
    cg->MoveToPoint(-1, 0);
    cg->AddCurveToPoint(b / 2 - 1, -0.5f, b / 2 - 1, -1, b - 1, -1);
    cg->AddCurveToPoint(b - 1 + t, -1, t, 0, 1, n);
    cg->AddCurveToPoint(t, 0, b - 1 + t, 1, b - 1, 1);
    cg->AddCurveToPoint(b / 2 - 1, 1, b / 2 - 1, 0.5f, -1, 0);
    cg->ClosePath();
}

void SLotusShape::Path(DC* dc) const {
    CGContext* cg = dc->GetCG();
    cg->BeginPath();
    const SPoint c = mRect.Center();
    // Scales of 1 and -1 only mirror, so the guard can't refuse and needs no test; the points
    // below are pixels from the centre.
    StUnit unit(dc, c.x, c.y, mDirection ? -1 : 1, 1);
    const double hw = mRect.Width() / 2.0, hh = mRect.Height() / 2.0;
    const double b = mBase, t = mTip, n = mBend;
    // The stem's end is a tenth of the height to either side of y0. At a height of 100 and a bend
    // of 1, e is 10 and y0 40, so it spans 30 to 50 and just reaches the edge.
    const double e = hh / 5, y0 = (hh - e) * n;
    auto curve = [cg](CGPoint c1, CGPoint c2, CGPoint to) {
        cg->AddCurveToPoint(c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    };
    cg->MoveToPoint(CGFloat(e - hw), CGFloat(y0 - e));
    curve(P(0.2 * hw, -0.05 * hh), P(0, -(1 - t) * hh), P(hw, -hh));
    // The two petals end at the right corners and meet in a notch at b * hw on the centre line.
    curve(P(t * hw, -t * hh), P(hw * (b + 1) / 2, 0), P(b * hw, 0));
    curve(P(hw * (b + 1) / 2, 0), P(t * hw, t * hh), P(hw, hh));
    curve(P(0, (1 - t) * hh), P(0.2 * hw, 0.05 * hh), P(e - hw, y0 + e));
    curve(P(-hw, n * hh), P(-hw, n * hh), P(e - hw, y0 - e));
    cg->ClosePath();
}

void SBannerShape::Path(DC* dc) const {
    CGContext* cg = dc->GetCG();
    cg->BeginPath();
    const SPoint c = mRect.Center();
    StUnit unit(dc, c.x, c.y, 1, mDirection ? -1 : 1);
    const double hw = mRect.Width() / 2.0, hh = mRect.Height() / 2.0;
    // For a base from 0 to 1, k falls from 0.8 to 0.4, and a lower k makes a deeper wave. A tip of
    // 0.5 puts the curves' control points in the middle.
    const double k = 1 - (0.4 * mBase + 0.2), x = (mTip - 0.5) * hw;
    cg->MoveToPoint(CGFloat(-hw), CGFloat(k * hh));
    cg->AddCurveToPoint(CGFloat(x), CGFloat(hh), CGFloat(x), CGFloat(hh), CGFloat(hw),
                        CGFloat(k * hh));
    cg->AddLineToPoint(CGFloat(hw), CGFloat(-hh));
    // The upper edge sags the same way as the lower one, so the banner looks bent rather than
    // swollen.
    cg->AddCurveToPoint(CGFloat(x), CGFloat(-k * hh), CGFloat(x), CGFloat(-k * hh), CGFloat(-hw),
                        CGFloat(-hh));
    cg->AddLineToPoint(CGFloat(-hw), CGFloat(k * hh));
    cg->ClosePath();
}

void SAgentShape::Path(DC* dc) const {
    // Rounds the top corners and keeps the bottom ones square; the container below does the
    // reverse. A radius of 8 on 80 by 40 gives w = 10 and h = 5.
    RoundedBox(dc, mRect, mRadius, [](CGContext* cg, CGFloat w, CGFloat h) {
        cg->MoveToPoint(w, h / 2);
        cg->AddLineToPoint(w, h);
        cg->AddLineToPoint(0, h);
        cg->AddArcToPoint(0, 0, w / 2, 0, 1);
        cg->AddArcToPoint(w, 0, w, h / 2, 1);
        cg->ClosePath();
    });
}

void SContainerShape::Path(DC* dc) const {
    RoundedBox(dc, mRect, mRadius, [](CGContext* cg, CGFloat w, CGFloat h) {
        cg->MoveToPoint(w, h / 2);
        cg->AddArcToPoint(w, h, w / 2, h, 1);
        cg->AddArcToPoint(0, h, 0, h / 2, 1);
        cg->AddLineToPoint(0, 0);
        cg->AddLineToPoint(w, 0);
        cg->ClosePath();
    });
}

void STriangleShape::Path(DC* dc) const {
    const int halfWidth = mRect.Width() / 2, halfHeight = mRect.Height() / 2;
    // A side under 2 pixels halves to 0 in integers, which would flatten the axis, so nothing is
    // traced.
    if (halfWidth == 0 || halfHeight == 0)
        return;
    CGContext* cg = dc->GetCG();
    const SPoint c = mRect.Center();
    cg->TranslateCTM(CGFloat(c.x), CGFloat(c.y));
    cg->ScaleCTM(CGFloat(mPointsRight ? halfWidth : -halfWidth), CGFloat(halfHeight));
    cg->MoveToPoint(-1, -1);
    cg->AddLineToPoint(1, 0);
    cg->AddLineToPoint(-1, 1);
    cg->ClosePath();
}

void SChartShape::Path(DC* dc) const {
    CGContext* cg = dc->GetCG();
    if (mArrow == 0) {
        AddRectangle(cg, mRect);
        return;
    }
    const int l = mRect.Left(), t = mRect.Top(), w = mRect.Width(), h = mRect.Height();
    // The arrow is both the head's depth and half its height: for 100 by 40 with 10, the body ends
    // at x = 90 and the head runs from y = 10 to 30, with its tip at (100, 20).
    const int a = mArrow, mid = h / 2;
    cg->BeginPath();
    AddPolygon(cg, {P(l, t), P(l + w - a, t), P(l + w - a, t + mid - a), P(l + w, t + mid),
                    P(l + w - a, t + mid + a), P(l + w - a, t + h), P(l, t + h)});
}
