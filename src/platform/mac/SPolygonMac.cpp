/*
 * Fills, frames, refreshes and hit-tests polygons. Each drawing method has a version for the port
 * and one for a drawing context, and the context version falls back to the port's when it has to.
 * Refresh and IsInside share Enclosed, which turns the outline into a region.
 */
#include "platform/mac/SPolygonMac.h"

#include "platform/DC.h"
#include "platform/Platform.h"
#include "platform/SLine.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/gfx/QuickDraw.h"

#include <memory>

SPolygonImpl* Platform::SPolygonHelper() { return new SPolygonMac; }

namespace {

// The area the outline encloses, recorded on the current port, or on a port of its own when
// none is current (recording draws nothing).
std::unique_ptr<toolbox::Region> Enclosed(const SPolygon& poly) {
    // Made once, on the first call, and kept for later ones. The saver is created before SetPort,
    // so the earlier port comes back on return.
    static GrafPort scratch(nullptr);
    StGrafPortSaver saver;
    if (!GetQDPort())
        SetPort(&scratch);
    auto rgn = std::make_unique<toolbox::Region>();
    OpenRgn();
    // Frame's lines are recorded between OpenRgn and CloseRgn, and CloseRgn then writes the area
    // into the region.
    poly.Frame();
    CloseRgn(rgn.get());
    return rgn;
}

} // namespace

void SPolygonMac::Paint(const SPolygon& poly) {
    // Fewer than three points enclose no area.
    if (poly.Count() < 3)
        return;
    PolyHandle handle = OpenPoly();
    poly.Frame();
    ClosePoly();
    PaintPoly(handle);
    KillPoly(handle);
}

void SPolygonMac::Paint(DC* dc, const SPolygon& poly) {
    CGContext* cg = dc ? dc->GetCG() : nullptr;
    if (!cg) {
        Paint(poly);
        return;
    }
    if (poly.Count() < 1)
        return;
    dc->Save();
    cg->BeginPath();
    // Takes fractional points, so corners are not rounded to whole units as the port's are.
    const FPoint first = poly.GetFPoint(0);
    cg->MoveToPoint(CGFloat(first.x), CGFloat(first.y));
    for (int i = 1; i < poly.Count(); ++i) {
        const FPoint p = poly.GetFPoint(i);
        cg->AddLineToPoint(CGFloat(p.x), CGFloat(p.y));
    }
    cg->ClosePath();
    cg->FillPath();
    dc->Restore();
}

void SPolygonMac::Frame(const SPolygon& poly) {
    const std::vector<Point>& pts = poly.Points();
    if (poly.Count() < 1)
        return;
    for (int i = 0; i + 1 < poly.Count(); ++i)
        SLine::Draw(pts[std::size_t(i)], pts[std::size_t(i) + 1]);
    SLine::Draw(pts.front(), pts[std::size_t(poly.Count() - 1)]);
}

void SPolygonMac::Frame(DC* dc, const SPolygon& poly) {
    // The context must not be null here, unlike in Paint, which takes null to mean the port.
    if (dc->IsQuickdraw()) {
        Frame(poly);
        return;
    }
    const std::vector<Point>& pts = poly.Points();
    if (poly.Count() < 1)
        return;
    for (int i = 0; i + 1 < poly.Count(); ++i)
        SLine::Draw(dc, pts[std::size_t(i)], pts[std::size_t(i) + 1]);
    SLine::Draw(dc, pts.front(), pts[std::size_t(poly.Count() - 1)]);
}

void SPolygonMac::Refresh(LPane* pane, const SPolygon& poly) {
    if (!pane)
        return;
    const std::unique_ptr<toolbox::Region> rgn = Enclosed(poly);
    pane->RefreshRgn(rgn.get());
}

bool SPolygonMac::IsInside(const SPoint& p, const SPolygon& poly) {
    const std::unique_ptr<toolbox::Region> rgn = Enclosed(poly);
    return PtInRgn(p.AsPoint(), rgn.get());
}
