/*
 * Turns the plain route of a link into a curve, and draws it. LayoutLink lets the base class find
 * the ends and slopes first, then replaces the path with a kept or newly sampled curve.
 */
#include "map/render/BezierLinkPolicy.h"

#include "map/render/LinkInfo.h"
#include "model/Link.h"
#include "model/LinkStyle.h"
#include "platform/StDC.h"

#include <functional>

namespace {
bool Straight(const LinkInfo& info) { return info.link && info.link->GetStyle().IsLinear(); }
} // namespace

void BezierLinkPolicy::LayoutLink(LinkInfo& info) {
    PlainLinkPolicy::LayoutLink(info);
    // A path of fewer than two points has no separate ends to bend between, so it stays as the
    // base class left it.
    if (Straight(info) || info.path.Count() < 2)
        return;
    const Point start = info.path[0], end = info.path[info.path.Count() - 1];
    const Ends ends{start.h, start.v, end.h, end.v, info.startSlope, info.endSlope, info.priority};
    if (const auto kept = mCurves.find(ends); kept != mCurves.end()) {
        info.path = kept->second;
        return;
    }
    // The priority spreads the curves of several links from one note apart.
    info.path.Bezier(start, end, info.startSlope, info.endSlope, kCurveThreshold, info.priority);
    // Clearing before the insertion keeps the table within kMostCurves entries.
    if (mCurves.size() >= kMostCurves)
        mCurves.clear();
    mCurves.emplace(ends, info.path);
}

// Equal keys must hash alike. That holds even for slopes 0.0 and -0.0, which compare equal and get
// the same standard hash.
std::size_t BezierLinkPolicy::EndsHash::operator()(const Ends& e) const {
    std::size_t h = std::hash<double>()(e.startSlope) * 31 + std::hash<double>()(e.endSlope);
    for (const long part : {long(e.h0), long(e.v0), long(e.h1), long(e.v1), long(e.priority)})
        h = h * 1000003 + std::size_t(part);
    return h;
}

void BezierLinkPolicy::DoDrawLink(DC* dc, const LinkInfo& info) {
    if (Straight(info)) {
        PlainLinkPolicy::DoDrawLink(dc, info);
        return;
    }
    // The line style set for this link is undone when the scope ends.
    StDrawingState keep(dc);
    ChooseLineStyle(dc, info);
    info.path.DrawBezier(dc, info.startSlope, info.endSlope, info.priority);
}
