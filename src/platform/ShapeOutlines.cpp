#include "platform/ShapeOutlines.h"

#include "platform/Numeric.h"
#include "platform/SLine.h"
#include "platform/SRect.h"

#include <algorithm>

namespace platform {

namespace {

SLine Polyline(std::initializer_list<SPoint> points) {
    SLine line;
    line.SetPoints(int(points.size()));
    int i = 0;
    for (const SPoint& p : points)
        line[i++] = p.AsPoint();
    return line;
}

// The depth of a tag's point and the height at which it lies.
void TagPoint(const SRect& r, int& depth, int& pointY) {
    const int h = r.Height();
    depth = std::min<int>(Round(h * 0.5), r.Width() - 5);
    pointY = r.Top() + Round(h * 0.5);
}

} // namespace

SLine DiamondLine(const SRect& r) {
    const SPoint c = r.Center();
    return Polyline(
        {{c.x, r.Top()}, {r.Right(), c.y}, {c.x, r.Bottom()}, {r.Left(), c.y}, {c.x, r.Top()}});
}

SLine LeftTagLine(const SRect& r) {
    int n, my;
    TagPoint(r, n, my);
    const int l = r.Left(), t = r.Top(), rt = r.Right(), b = r.Bottom();
    return Polyline({{l + n, t}, {rt, t}, {rt, b}, {l + n, b}, {l, my}, {l + n, t}});
}

SLine RightTagLine(const SRect& r) {
    int n, my;
    TagPoint(r, n, my);
    const int l = r.Left(), t = r.Top(), rt = r.Right(), b = r.Bottom();
    return Polyline({{l, t}, {rt - n, t}, {rt, my}, {rt - n, b}, {l, b}, {l, t}});
}

} // namespace platform
