#include "platform/mac/SRectMac.h"

#include "platform/DC.h"
#include "platform/PColor.h"
#include "platform/Platform.h"
#include "platform/SLine.h"
#include "platform/ShapeOutlines.h"
#include "toolbox/gfx/QuickDraw.h"

#include <cmath>
#include <functional>

SRectImpl* Platform::SRectHelper() { return new SRectMac; }

namespace {

// The fractional context of a context that is not the port's, or null.
CGContext* Fractional(DC* dc) { return dc->IsQuickdraw() ? nullptr : dc->GetCG(); }

// Narrows the port's clip to what the outline drawn by `outline` encloses.
void ClipToOutline(const std::function<void()>& outline) {
    OpenRgn();
    outline();
    RgnHandle region = NewRgn();
    CloseRgn(region);
    StClipRgnState::SectWithCurrent(region);
    DisposeRgn(region);
}

enum class Use { Fill, Stroke, Clip };

void Finish(CGContext* cg, Use use) {
    switch (use) {
    case Use::Fill:
        cg->FillPath();
        break;
    case Use::Stroke:
        cg->StrokePath();
        break;
    case Use::Clip:
        cg->Clip();
        break;
    }
}

// Builds a path on a fractional context and fills, strokes or clips with it.
void OnContext(DC* dc, Use use, const std::function<void()>& path) {
    if (CGContext* cg = Fractional(dc)) {
        path();
        Finish(cg, use);
    }
}

} // namespace

void SRectMac::Inset(SRect& r, int dx, int dy) {
    InsetRect(r.GetMacRect(), SInt16(dx), SInt16(dy));
}

void SRectMac::Offset(SRect& r, int dx, int dy) {
    OffsetRect(r.GetMacRect(), SInt16(dx), SInt16(dy));
}

bool SRectMac::IsEmpty(const SRect& r) { return EmptyRect(r.GetMacRect()); }

SRect SRectMac::Union(const SRect& a, const SRect& b) {
    Rect out;
    UnionRect(a.GetMacRect(), b.GetMacRect(), &out);
    return SRect(out);
}

SRect SRectMac::Intersection(const SRect& a, const SRect& b) {
    Rect out;
    SectRect(a.GetMacRect(), b.GetMacRect(), &out);
    return SRect(out);
}

void SRectMac::Frame(const SRect& r) { FrameRect(r.GetMacRect()); }
void SRectMac::Paint(const SRect& r) { PaintRect(r.GetMacRect()); }

void SRectMac::PaintTransparent(unsigned long level, const SRect& r) {
    const PColor weight(level, level, level);
    weight.Opaque();
    weight.Blend();
    r.Paint();
    PColor::White().Opaque();
}

void SRectMac::Invert(const SRect& r) { InvertRect(r.GetMacRect()); }
void SRectMac::Erase(const SRect& r) { EraseRect(r.GetMacRect()); }
bool SRectMac::PtInRect(SPoint p, const SRect& r) {
    return ::PtInRect(p.AsPoint(), r.GetMacRect());
}

void SRectMac::PaintRounded(const SRect& r, int radius) {
    PaintRoundRect(r.GetMacRect(), SInt16(radius), SInt16(radius));
}

void SRectMac::FrameRounded(const SRect& r, int radius) {
    FrameRoundRect(r.GetMacRect(), SInt16(radius), SInt16(radius));
}

void SRectMac::ClipRounded(const SRect& r, int radius, StClipRgnState&) {
    ClipToOutline([&] { FrameRounded(r, radius); });
}

void SRectMac::PaintRounded(DC* dc, const SRect& r, int radius) {
    if (dc->IsQuickdraw())
        PaintRounded(r, radius);
    else
        OnContext(dc, Use::Fill, [&] { RoundedPath(dc, r, radius); });
}

void SRectMac::FrameRounded(DC* dc, const SRect& r, int radius) {
    if (dc->IsQuickdraw())
        FrameRounded(r, radius);
    else
        OnContext(dc, Use::Stroke, [&] { RoundedPath(dc, r, radius); });
}

void SRectMac::ClipRounded(DC* dc, const SRect& r, int radius) {
    OnContext(dc, Use::Clip, [&] { RoundedPath(dc, r, radius); });
}

void SRectMac::ClipOval(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { FrameOval(r); });
}

void SRectMac::ClipOval(DC* dc, const SRect& r) {
    OnContext(dc, Use::Clip, [&] { OvalPath(dc, r); });
}

void SRectMac::ClipDiamond(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { platform::DiamondLine(r).Draw(); });
}

void SRectMac::ClipLeftTag(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { platform::LeftTagLine(r).Draw(); });
}

void SRectMac::ClipLeftTag(DC* dc, const SRect& r) {
    OnContext(dc, Use::Clip, [&] { LeftTagPath(dc, r); });
}

void SRectMac::FrameLeftTag(DC* dc, const SRect& r) {
    OnContext(dc, Use::Stroke, [&] { LeftTagPath(dc, r); });
}

void SRectMac::PaintLeftTag(DC* dc, const SRect& r) {
    OnContext(dc, Use::Fill, [&] { LeftTagPath(dc, r); });
}

void SRectMac::ClipRightTag(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { platform::RightTagLine(r).Draw(); });
}

void SRectMac::FrameOval(const SRect& r) { ::FrameOval(r.GetMacRect()); }

void SRectMac::FrameOval(DC* dc, const SRect& r) {
    if (dc->IsQuickdraw())
        FrameOval(r);
    else
        OnContext(dc, Use::Stroke, [&] { OvalPath(dc, r); });
}

void SRectMac::PaintOval(const SRect& r) { ::PaintOval(r.GetMacRect()); }

void SRectMac::PaintOval(DC* dc, const SRect& r) {
    if (dc->IsQuickdraw())
        PaintOval(r);
    else
        OnContext(dc, Use::Fill, [&] { OvalPath(dc, r); });
}

void SRectMac::EraseOval(const SRect& r) { ::EraseOval(r.GetMacRect()); }

void SRectMac::FrameDiamond(DC* dc, const SRect& r) {
    OnContext(dc, Use::Stroke, [&] { DiamondPath(dc, r); });
}

void SRectMac::PaintDiamond(DC* dc, const SRect& r) {
    OnContext(dc, Use::Fill, [&] { DiamondPath(dc, r); });
}

void SRectMac::ClipDiamond(DC* dc, const SRect& r) {
    OnContext(dc, Use::Clip, [&] { DiamondPath(dc, r); });
}

void SRectMac::RoundedPath(DC* dc, const SRect& r, int radius) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    dc->Save();
    cg->BeginPath();
    if (radius == 0) {
        cg->AddRect(r.AsCGRect());
    } else {
        // Arcs of radius 1 in a space scaled by the radius, so the corners have that radius.
        cg->TranslateCTM(CGFloat(r.Left()), CGFloat(r.Top()));
        cg->ScaleCTM(CGFloat(radius), CGFloat(radius));
        const CGFloat fw = CGFloat(r.Width()) / CGFloat(radius);
        const CGFloat fh = CGFloat(r.Height()) / CGFloat(radius);
        cg->MoveToPoint(fw, fh / 2);
        cg->AddArcToPoint(fw, fh, fw / 2, fh, 1);
        cg->AddArcToPoint(0, fh, 0, fh / 2, 1);
        cg->AddArcToPoint(0, 0, fw / 2, 0, 1);
        cg->AddArcToPoint(fw, 0, fw, fh / 2, 1);
        cg->ClosePath();
    }
    dc->Restore();
}

void SRectMac::OvalPath(DC* dc, const SRect& r) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    const SPoint centre = r.Center();
    const int halfWidth = r.Width() / 2, halfHeight = r.Height() / 2;
    dc->Save();
    cg->TranslateCTM(CGFloat(centre.x), CGFloat(centre.y));
    cg->BeginPath();
    if (halfWidth != 0 && halfHeight != 0) {
        cg->ScaleCTM(CGFloat(halfWidth), CGFloat(halfHeight));
        cg->AddArc(0, 0, 1, 0, CGFloat(2 * M_PI), false);
    } else {
        // The circle flattened by a zero half-axis is the line across the other one.
        cg->MoveToPoint(CGFloat(-halfWidth), CGFloat(-halfHeight));
        cg->AddLineToPoint(CGFloat(halfWidth), CGFloat(halfHeight));
    }
    dc->Restore();
}

void SRectMac::DiamondPath(DC* dc, const SRect& r) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    cg->BeginPath();
    platform::DiamondLine(r).Path(dc);
    cg->ClosePath();
}

void SRectMac::LeftTagPath(DC* dc, const SRect& r) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    cg->BeginPath();
    platform::LeftTagLine(r).Path(dc);
    cg->ClosePath();
}
