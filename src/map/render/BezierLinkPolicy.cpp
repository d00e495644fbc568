#include "map/render/BezierLinkPolicy.h"

#include "map/render/LinkInfo.h"
#include "model/Link.h"
#include "model/LinkStyle.h"
#include "platform/StDC.h"

namespace {
bool Straight(const LinkInfo& info) { return info.link && info.link->GetStyle().IsLinear(); }
} // namespace

void BezierLinkPolicy::LayoutLink(LinkInfo& info) {
    PlainLinkPolicy::LayoutLink(info);
    if (Straight(info) || info.path.Count() < 2)
        return;
    const Point start = info.path[0], end = info.path[info.path.Count() - 1];
    // The priority spreads the curves of several links from one note apart.
    info.path.Bezier(start, end, info.startSlope, info.endSlope, kCurveThreshold, info.priority);
}

void BezierLinkPolicy::DoDrawLink(DC* dc, const LinkInfo& info) {
    if (Straight(info)) {
        PlainLinkPolicy::DoDrawLink(dc, info);
        return;
    }
    StDrawingState keep(dc);
    ChooseLineStyle(dc, info);
    info.path.DrawBezier(dc, info.startSlope, info.endSlope, info.priority);
}
