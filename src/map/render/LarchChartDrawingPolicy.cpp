/*
 * Adds a link widget to the base chart's drawing and hit testing, and places the title editor over
 * the box. DrawNode paints the widget after the base box and GetPart tests it before the base
 * parts, so the widget comes first where the two overlap. Both leave it out for a note that is not
 * selected.
 */
#include "map/render/LarchChartDrawingPolicy.h"

#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "platform/SPoint.h"

#include <algorithm>

void LarchChartDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r,
                                       unsigned char expanded) const {
    ChartDrawingPolicy::DrawNode(info, r, expanded);
    if (info && info->node && info->node->IsSelected())
        DrawLinkWidget(info, r);
}

int LarchChartDrawingPolicy::GetPart(const LayoutInfo* info, const SPoint& p) const {
    if (info && info->node && info->node->IsSelected() &&
        GetLinkWidgetRect(info, info->rect).PtInRect(p))
        return kLinkWidgetPart;
    return ChartDrawingPolicy::GetPart(info, p);
}

SRect LarchChartDrawingPolicy::TitleEditingRect(const LayoutInfo* info, const SRect& r, int) const {
    return info ? info->rect : r;
}

int LarchChartDrawingPolicy::TitleEditingIndent(const LayoutInfo* info, const SRect&, int) const {
    if (!info)
        return 0;
    const int w = info->titleRect.Left() - info->rect.Left();
    return w >= 5 ? w - 4 : w;
}

SRect LarchChartDrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const {
    if (!info || !info->node || !info->node->IsSelected() || r.Height() < 8)
        return SRect(-1, -1, -1, -1);
    // For a box 20 high with its right edge at 200 and a WidgetHeight of 10, side is 12, right is
    // 195, and the square spans 183 to 195.
    const int side = std::min<int>(r.Height(), 12);
    const int right = r.Right() - WidgetHeight(info) / 2;
    return SRect(short(right - side), r.Top(), short(right), short(r.Top() + side));
}

PColor LarchChartDrawingPolicy::GetColor(const Node* node) const { return node->GetOutlineColor(); }
