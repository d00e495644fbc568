/*
 * Paints one note's rectangle at a time and tells which part of it a point hits. Draw guards the
 * drawing state and hands over to DrawNode, which remembers the record's scale before anything is
 * measured. TitleRect sizes the band from that scale, and BodyRect and GetPart build on TitleRect,
 * so painting and hit testing divide a rectangle by the same rule.
 */
#include "map/render/TreemapDrawingPolicy.h"

#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/SLine.h"
#include "platform/SPoint.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

namespace {

// The body of a note whose children had no room.
constexpr unsigned short kCollapsedGrey = 0x6000;
constexpr double kCollapsedOpacity = 0.4;

// One unit in from each edge, so that what is filled here leaves the frame uncovered: 0, 0, 10, 10
// becomes 1, 1, 9, 9.
SRect Inside(const SRect& r) {
    return SRect(short(r.Left() + 1), short(r.Top() + 1), short(r.Right() - 1),
                 short(r.Bottom() - 1));
}

} // namespace

void TreemapDrawingPolicy::Draw(const LayoutInfo* info, const SRect&, LayoutMap&, bool,
                                bool active) {
    if (!info || !info->visible)
        return;
    mActive = active ? 1 : 0;
    // These two objects must live until DrawNode returns, as their destructors put the colours and
    // the clip region back.
    StColorState colours;
    StClipRgnState clip;
    DrawNode(info, info->rect, static_cast<unsigned char>(info->expanded & 0xFF));
}

void TreemapDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r,
                                    unsigned char expanded) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    // Must come before BodyRect and DrawTitle, which depend on the title height. A record with
    // scale 0 is drawn at the scale remembered from an earlier one.
    if (info->scale != 0.0)
        mScale = info->scale;
    DC* dc = GetDC();
    StPenState pen;
    dc->Save();
    const PColor ink = node->GetColor();
    ink.Foreground();
    ink.Stroke(dc);
    r.Frame(dc);
    const SRect inside = Inside(r);
    // The background goes on first because the grey of a collapsed body is only partly opaque and
    // would otherwise blend with whatever was there.
    inside.Fill(dc, PColor::GetBackground(), 1.0);
    if (!expanded) {
        const PColor grey(kCollapsedGrey, kCollapsedGrey, kCollapsedGrey);
        BodyRect(info, r).Fill(dc, grey, kCollapsedOpacity);
    }
    if (node->HasText())
        DrawDogEar(info, inside);
    const bool selected = node->IsSelected();
    DrawTitle(info, r, selected);
    if (!selected) {
        const SRect title = TitleRect(info, r);
        SLine(short(title.Left()), short(title.Bottom()), short(title.Right()),
              short(title.Bottom()))
            .Draw(dc, ink, 1);
    }
    dc->Restore();
}

SRect TreemapDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
    SRect t = Inside(r);
    const Node* node = info ? info->node : nullptr;
    const int size = node ? node->MapTextSize(mTextSize) : mTextSize;
    // Text size 12 gives a band of 12 * 36 / 36 + 5 = 17 at scale 36, and 11 at scale 18.
    const int h = int(size * mScale / 36.0 + 5.0);
    // Keeps room for the body in a low rectangle: with 18 inside the frame, the band is 9 even if
    // the text asks for 17.
    const int half = t.Height() < 1 ? 0 : t.Height() / 2;
    const int bottom = std::min<int>(t.Top() + std::min(h, half), r.Bottom());
    t.SetBottom(bottom);
    return t;
}

SRect TreemapDrawingPolicy::BodyRect(const LayoutInfo* info, const SRect& r) const {
    SRect body = Inside(r);
    // Starts one below the title's bottom, the row where DrawNode puts the dividing line, so the
    // grey does not cover that line.
    body.SetTop(TitleRect(info, r).Bottom() + 1);
    return body;
}

int TreemapDrawingPolicy::GetPart(const LayoutInfo* info, const SPoint& p) const {
    if (!info)
        return BackgroundPart();
    if (!info->rect.PtInRect(p))
        return kNothingPart;
    // Whatever lies in the rectangle but not in the band is body, including the frame around the
    // title.
    return TitleRect(info, info->rect).PtInRect(p) ? kTitlePart : kBodyPart;
}
