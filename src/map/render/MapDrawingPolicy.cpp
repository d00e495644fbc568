/*
 * Paints a note from back to front and answers which part of it a point falls on. Draw erases the
 * ground, draws the direct children as miniatures, and then has DrawNode put the frame, title,
 * rule and rim over them. TitleRect divides title from body for painting and hit testing alike, so
 * a change there moves both. Several steps take one path for a Quartz context and another for
 * QuickDraw.
 */
#include "map/render/MapDrawingPolicy.h"

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/SLine.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

namespace {

// A line drawn as if at the per-channel weight of `weight` over what lies under it: black
// darkens each channel by its weight, white lightens it by its weight.
void RimLine(DC* dc, const SLine& given, bool white, const PColor& weight) {
    SLine line = given;
    if (!dc->IsQuartz()) {
        // On this path the blend set here is still on at return, so the caller has to call NoBlend
        // after its last line.
        weight.Opaque();
        weight.Blend();
        line.Draw(dc, white ? PColor::White() : PColor::Black(), 1);
        return;
    }
    dc->Save();
    if (white) {
        dc->BlendMode(kCGBlendModeScreen);
        line.Draw(dc, weight, 1);
    } else {
        // Multiply takes the complement of the weight: 16384 becomes 49151, so a channel of 40000
        // under the line comes out near 30000, a quarter darker.
        dc->BlendMode(kCGBlendModeMultiply);
        line.Draw(dc,
                  PColor(65535UL - weight.Red(), 65535UL - weight.Green(), 65535UL - weight.Blue()),
                  1);
    }
    dc->Restore();
}

// Coordinates are narrowed to short, so they must fit in 16 bits.
SLine Edge(int x1, int y1, int x2, int y2) {
    return SLine(short(x1), short(y1), short(x2), short(y2));
}

} // namespace

SRect MapDrawingPolicy::TitleRect(const LayoutInfo*, const SRect& r) const {
    const int h = r.Height();
    // Lower notes give up a larger share: height 60 gives 15, height 40 moves from 10 to a third,
    // 13, and height 30 passes 7 and 10 to reach a half, 15. At height 20 the half is only 10.
    int t = h / 4;
    if (t < 13) {
        t = h / 3;
        if (t < 13)
            t = h / 2;
    }
    t = std::min(t, 15);
    SRect title = r;
    title.SetBottom(r.Top() + t);
    return title;
}

SRect MapDrawingPolicy::BodyRect(const LayoutInfo* info, const SRect& r) const {
    SRect body = r;
    body.Inset(1, 1);
    // Set after the inset, which would otherwise push the top down one pixel more.
    body.SetTop(TitleRect(info, r).Bottom() + 1);
    return body;
}

int MapDrawingPolicy::GetPart(const LayoutInfo* info, const SPoint& p) const {
    if (!info)
        return BackgroundPart();
    const SRect& r = info->rect;
    // Each handle is a square of side 2k standing outside the middle of an edge, where the last
    // test below would answer kNothingPart. With k at 4 and a note spanning 0 to 100 across, the
    // top handle covers 46 to 54.
    if (!info->inside) {
        const int k = info->arrowSize;
        const int h = (r.Left() + r.Right()) / 2;
        const int v = (r.Top() + r.Bottom()) / 2;
        const SRect handles[4] = {
            SRect(h - k, r.Top() - 2 * k, h + k, r.Top()),
            SRect(h - k, r.Bottom(), h + k, r.Bottom() + 2 * k),
            SRect(r.Left() - 2 * k, v - k, r.Left(), v + k),
            SRect(r.Right(), v - k, r.Right() + 2 * k, v + k),
        };
        for (const SRect& handle : handles)
            if (handle.PtInRect(p))
                return kLinkHandlePart;
    }
    if (TitleRect(info, r).PtInRect(p))
        return kTitlePart;
    return r.PtInRect(p) ? kBodyPart : kNothingPart;
}

void MapDrawingPolicy::Draw(const LayoutInfo* info, const SRect&, LayoutMap& map, bool,
                            bool active) {
    if (!info)
        return;
    mActive = active ? 1 : 0;
    StColorState colours;
    StClipRgnState clip;
    DC* dc = GetDC();
    dc->Save();
    // Balances the Save on every way out, including the early return for a miniature and the throw
    // for a record without a note.
    struct Restore {
        DC* dc;
        ~Restore() { dc->Restore(); }
    } restore{dc};

    SRect r = info->rect;
    const Node* node = info->node;
    if (!node)
        Throw_(err_NilPointer);
    if (info->inside) {
        DrawInteriorNode(info);
        return;
    }
    SRect ground = r;
    ground.Inset(1, 1);
    if (!ground.IsEmpty())
        ground.Erase(dc);

    // Miniatures reaching past the container are cut off at its frame. The clip stays on for
    // DrawNode and the dog ear too, and ends when Draw returns.
    if (const Node* child = node->Son()) {
        if (dc->IsQuartz())
            r.Clip(dc);
        else
            ClipRect(r.GetMacRect());
        // DrawInteriorNode ignores a null record, so what Get returns is passed on unchecked.
        // Grandchildren are not drawn.
        for (; child; child = child->Brother())
            DrawInteriorNode(map.Get(child));
    }
    DrawNode(info, r, 1);
    if (node->HasText())
        DrawDogEar(info, r);
}

void MapDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r, unsigned char) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    DC* dc = GetDC();
    const PColor ink = node->GetColor();
    ink.Foreground();
    ink.Stroke(dc);
    r.Frame(dc);

    SRect inner = info->rect;
    inner.Inset(1, 1);
    const bool selected = node->IsSelected();
    dc->Save();
    const PColor weight(kTitleBlend, kTitleBlend, kTitleBlend);
    // The frame above is already drawn at full strength; from here to the Restore a Quartz context
    // paints at 49152/65535, about three quarters.
    if (mBlendTitles) {
        weight.Opaque();
        weight.Blend();
        if (dc->IsQuartz())
            dc->Opacity(double(kTitleBlend) / 65535.0);
    }
    DrawTitle(info, inner, selected);
    const SRect title = TitleRect(info, inner);
    SLine rule = Edge(title.Left(), title.Bottom(), title.Right() - 1, title.Bottom());
    rule.Draw(dc, ink, 1);
    DrawInteriorBevel(info, inner);
    if (mBlendTitles)
        weight.NoBlend();
    dc->Restore();
}

void MapDrawingPolicy::DrawInteriorBevel(const LayoutInfo* info, const SRect& rect) const {
    StPenState pen;
    StColorState colours;
    const SRect title = TitleRect(info, rect);
    SRect r = rect;
    r.SetTop(title.Bottom() + 1);
    // Pulled in by one because the rim lines are drawn at the right and bottom coordinates
    // themselves.
    r.SetBottom(r.Bottom() - 1);
    r.SetRight(r.Right() - 1);
    if (r.Height() < 3)
        return;
    static const PColor kRings[3] = {PColor(16384, 16384, 16384), PColor(8192, 8192, 8192),
                                     PColor(4096, 512, 4096)};
    DC* dc = GetDC();
    for (const PColor& weight : kRings) {
        // A narrow body gets fewer rings: at width 4 the second ring has width 2 and the third
        // would have none.
        if (r.IsEmpty())
            break;
        const int l = r.Left(), t = r.Top(), rt = r.Right(), b = r.Bottom();
        RimLine(dc, Edge(l, b, l, t), false, weight);
        RimLine(dc, Edge(l, t, rt, t), false, weight);
        RimLine(dc, Edge(rt, t, rt, b), true, weight);
        RimLine(dc, Edge(rt, b, l, b), true, weight);
        r.Inset(1, 1);
    }
    PColor::Black().NoBlend();
}

void MapDrawingPolicy::DrawInteriorNode(const LayoutInfo* info) const {
    if (!info || !info->visible || !info->node)
        return;
    DC* dc = GetDC();
    const PColor ink = info->node->GetColor();
    ink.Foreground();
    ink.Stroke(dc);
    const SRect& r = info->rect;
    r.Frame(dc);
    SLine top = Edge(r.Left(), r.Top() + 1, r.Right() - 1, r.Top() + 1);
    top.Draw(dc, ink, 1);
}
