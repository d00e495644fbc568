#include "map/render/LinkPolicy.h"

#include "map/render/LinkInfo.h"
#include "model/Link.h"
#include "platform/SRect.h"

#include <algorithm>
#include <cstdlib>

SRect LinkPolicy::Reach(const LinkInfo& info) const {
    if (info.path.Count() < 1)
        return SRect();
    const SRect route = info.path.Bounds();
    // The arrowhead and a bold pen stand out from the route, and a curve drawn through the
    // route's sampled points a little from the polyline between them.
    int h = info.arrowSize + 16, v = info.arrowSize + 16;
    // A label sits on the route, a line of text at most a text size wide per byte, moved
    // down a step for each link of higher priority between the same notes.
    if (info.link && info.link->ShowLabel()) {
        const std::size_t bytes = std::min<std::size_t>(info.link->Label().size(), 1000);
        h = std::max(h, int(bytes) * std::max(textSize, 1) / 2 + 16);
        v = std::max(v,
                     2 * std::max(textSize, 1) + 16 + 10 * std::min(std::abs(info.priority), 100));
    }
    return SRect(route.Left() - h, route.Top() - v, route.Right() + h, route.Bottom() + v);
}
