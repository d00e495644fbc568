#include "platform/mac/SRectMac.h"

#include "platform/PColor.h"
#include "platform/Platform.h"
#include "toolbox/gfx/QuickDraw.h"

SRectImpl* Platform::SRectHelper() { return new SRectMac; }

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
