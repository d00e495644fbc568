/*
 * Turns positions and sizes in map units into pixel rectangles, and turns points inside a
 * container back into map units. CalcSize first gives a note a rectangle near the origin, then
 * UpdateLayout moves it into place through DoLayout and positions the miniatures of its children.
 * DoLayout shifts whatever rectangle it finds, so a second run without a fresh CalcSize would
 * shift it twice. Miniatures and InteriorPoint share the container's interior scale and its stored
 * scroll position.
 */
#include "map/render/LarchMapLayoutPolicy.h"

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/PixelEdges.h"
#include "model/Node.h"

using pixel_edges::Truncate;

void LarchMapLayoutPolicy::RecordScrollPosition(Node* note, double x, double y) {
    if (!note)
        return;
    note->SetDouble("MapScrollX", x);
    note->SetDouble("MapScrollY", y);
}

bool LarchMapLayoutPolicy::UpdateLayout(double scale, LayoutInfo* info, LayoutMap& map,
                                        const Rect& frame) {
    return DoLayout(scale, info, map, frame);
}

void LarchMapLayoutPolicy::CalcSize(double scale, LayoutInfo* info, const Rect&) {
    if (!info || !info->node)
        return;
    const Node* note = info->node;
    const double width = note->GetWidth(), height = note->GetHeight();
    long long w = Truncate(width * scale), h = Truncate(height * scale);
    if (note->IsAdornment()) {
        if (width == 0)
            w = kSmallestAdornment;
        if (height == 0)
            h = kSmallestAdornment;
    }
    pixel_edges::Set(info->rect, kInset, kInset, w - kInset, h - kInset);
    // Makes DrawTitle measure the title again, since the old height belonged to the earlier size.
    info->titleHeight = 0;
}

bool LarchMapLayoutPolicy::CanLayout(const Node* note) const {
    return note && !note->IsSeparator();
}

void LarchMapLayoutPolicy::CalcInteriorSize(double scale, LayoutInfo* info, const Rect&) {
    if (!info || !info->node)
        return;
    const Node* note = info->node;
    const double width = note->GetWidth(), height = note->GetHeight();
    const double k = InteriorScale(note->Father());
    pixel_edges::Set(info->rect, 0, 0, Truncate(width * scale / k), Truncate(height * scale / k));
    if (width < 0.5)
        info->rect.SetRight(info->rect.Left() + kSmallestMiniature);
    if (height < 0.5)
        info->rect.SetBottom(info->rect.Top() + kSmallestMiniature);
}

bool LarchMapLayoutPolicy::DoLayout(double scale, LayoutInfo* info, LayoutMap& map, const Rect&) {
    // Miniatures are skipped because their container places them. The result is true even when
    // nothing was done.
    if (!info || info->inside || !info->node)
        return true;
    const Node* note = info->node;
    double x = 0, y = 0;
    note->GetPosition(x, y);
    const long long dx = Truncate(scale * x), dy = Truncate(scale * y);
    pixel_edges::Offset(info->rect, dx, dy);

    const double width = note->GetWidth(), height = note->GetHeight();
    const double sx = note->GetDouble("MapScrollX"), sy = note->GetDouble("MapScrollY");
    const double t = double(Truncate(scale));
    const double k = InteriorScale(note);
    OffsetMiniatures(note, map, [&](double cx, double cy, long long& mx, long long& my) {
        // A child at the scroll position lands in the container's middle. With a scale of 20 and k
        // of 4, each unit away from it adds 5 pixels.
        mx = dx + Truncate(width * t * 0.5 + scale * (cx - sx) / k);
        my = dy + Truncate(height * t * 0.5 + scale * (cy - sy) / k);
    });
    return true;
}

double LarchMapLayoutPolicy::InteriorScale(const Node* note) const {
    if (!note)
        return interiorScale;
    const double k = note->GetDouble("InteriorScale");
    // Callers divide by this, so zero and negative values fall back to the default.
    return k > 0 ? k : double(interiorScale);
}

bool LarchMapLayoutPolicy::InteriorPoint(double scale, Node* target, Point point, LayoutMap& map,
                                         double& x, double& y) {
    const LayoutInfo* info = map.Get(target);
    if (!info)
        return false;
    const SRect& r = info->rect;
    const double k = InteriorScale(target);
    // Reverses the miniature mapping: at scale 20 and k of 4, 50 pixels right of the middle is 10
    // units past the scroll position. If the target has no layout, x and y stay unchanged.
    x = (point.h - r.Left() - r.Width() / 2) * k / scale + target->GetDouble("MapScrollX");
    y = (point.v - r.Top() - r.Height() / 2) * k / scale + target->GetDouble("MapScrollY");
    return true;
}
