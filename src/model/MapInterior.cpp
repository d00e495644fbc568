#include "model/MapInterior.h"

#include "model/Node.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGap = 0.5;
// Inside the frame's edge and bevel.
constexpr double kMargin = 0.5;
// The title band of a container that sets no "TitleHeight": the maps give it a quarter of
// the frame or more, up to a third while the frame is small on the screen.
constexpr double kTitlePart = 3.0;
// Enough rows for any frame a screen shows; a larger one is searched in its first rows.
constexpr int kMostRows = 4096;

double GridUp(double v) { return std::ceil(2.0 * v) * 0.5; }
double GridDown(double v) { return std::floor(2.0 * v) * 0.5; }

} // namespace

MapInterior::MapInterior(const Node* container) : mContainer(container) {
    if (!container || container->IsRoot())
        return;
    double k = container->GetDouble("InteriorScale");
    if (!(k > 0) || !std::isfinite(k))
        k = kDefaultScale;
    const double w = container->GetWidth(), h = container->GetHeight();
    const double title = container->GetDouble("TitleHeight");
    const double band = title > 0 ? std::min(title, h) : h / kTitlePart;
    const double sx = container->GetDouble("MapScrollX"), sy = container->GetDouble("MapScrollY");
    mLeft = sx - w * k / 2 + kMargin;
    mRight = sx + w * k / 2 - kMargin;
    mTop = sy - h * k / 2 + band * k;
    mBottom = sy + h * k / 2 - kMargin;
    mBounded = std::isfinite(mLeft) && std::isfinite(mRight) && std::isfinite(mTop) &&
               std::isfinite(mBottom) && mRight > mLeft && mBottom > mTop;
}

bool MapInterior::Holds(double x, double y, double w, double h) const {
    return mBounded && x >= mLeft && y >= mTop && x + w <= mRight && y + h <= mBottom;
}

std::vector<MapInterior::Box> MapInterior::Obstacles(const Node* self) const {
    std::vector<Box> boxes = mTaken;
    for (const Node* c = mContainer->Son(); c; c = c->Brother()) {
        if (c == self || c->IsHidden() || c->IsAdornment() || c->IsSeparator())
            continue;
        double x, y;
        c->GetPosition(x, y);
        const Box box{x, y, std::max(0.0, c->GetDouble("Width")),
                      std::max(0.0, c->GetDouble("Height"))};
        // A child at no finite place is drawn nowhere.
        if (std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.w) &&
            std::isfinite(box.h))
            boxes.push_back(box);
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.x < b.x; });
    return boxes;
}

bool MapInterior::Meets(const Box& b, double x, double y, double w, double h, double gap) {
    return b.x < x + w + gap && x < b.x + b.w + gap && b.y < y + h + gap && y < b.y + b.h + gap;
}

bool MapInterior::Overlaps(const std::vector<Box>& boxes, double x, double y, double w, double h,
                           double gap) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const Box& b) { return Meets(b, x, y, w, h, gap); });
}

bool MapInterior::FreeOnRow(const std::vector<Box>& boxes, double y, double w, double h, double gap,
                            double from, double last, double& x) {
    // The boxes go by their left edges: once one starts clear right of the place, so do the
    // rest, and each one met moves the place right past it for good.
    double cx = from;
    for (const Box& b : boxes) {
        if (cx > last)
            return false;
        if (!(b.y < y + h + gap && y < b.y + b.h + gap) || b.x + b.w + gap <= cx)
            continue;
        if (b.x >= cx + w + gap)
            break;
        cx = GridUp(b.x + b.w + gap);
    }
    if (!(cx <= last))
        return false;
    x = cx;
    return true;
}

bool MapInterior::Search(const std::vector<Box>& boxes, double w, double h, double gap, double x0,
                         double y0, double& x, double& y) const {
    const double xmin = GridUp(mLeft), xmax = GridDown(mRight - w);
    const double ymin = GridUp(mTop), ymax = GridDown(mBottom - h);
    auto row = [&](double ry, double from) {
        if (!FreeOnRow(boxes, ry, w, h, gap, from, xmax, x))
            return false;
        y = ry;
        return true;
    };
    // Rows a note's height apart, as a run of new notes fills them: the starting row on from
    // the start, the rows below it, then from the top down to the start.
    const double step = std::max(0.5, GridUp(h + gap));
    if (row(y0, x0))
        return true;
    int rows = 0;
    for (double ry = y0 + step; ry <= ymax && rows < kMostRows; ry += step, ++rows)
        if (row(ry, xmin))
            return true;
    rows = 0;
    const double topmost = y0 - std::floor((y0 - ymin) / step) * step;
    for (double ry = topmost; ry <= y0 && rows < kMostRows; ry += step, ++rows)
        if (row(ry, xmin))
            return true;
    // Then any row at all, for children that stand off those rows.
    rows = 0;
    for (double ry = ymin; ry <= ymax && rows < kMostRows; ry += 0.5, ++rows)
        if (row(ry, xmin))
            return true;
    return false;
}

void MapInterior::Fit(const Node* self, double w, double h, double& x, double& y) const {
    if (!mBounded)
        return;
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    const std::vector<Box> boxes = Obstacles(self);
    const double gx = Node::Grid(x), gy = Node::Grid(y);
    if (Holds(gx, gy, w, h) && !Overlaps(boxes, gx, gy, w, h, 0.0))
        return;
    const double xmin = GridUp(mLeft), xmax = GridDown(mRight - w);
    const double ymin = GridUp(mTop), ymax = GridDown(mBottom - h);
    // No place inside shows a note larger than the frame whole: it keeps the one it has.
    if (xmax < xmin || ymax < ymin || !std::isfinite(w) || !std::isfinite(h))
        return;
    const double x0 = std::isfinite(gx) ? std::clamp(gx, xmin, xmax) : xmin;
    const double y0 = std::isfinite(gy) ? std::clamp(gy, ymin, ymax) : ymin;
    for (const double gap : {kGap, 0.0})
        if (Search(boxes, w, h, gap, x0, y0, x, y))
            return;
    x = x0;
    y = y0;
}

void MapInterior::Settle(Node* made) const {
    if (!made || !mBounded)
        return;
    double x = 0, y = 0;
    made->GetPosition(x, y);
    const double madeX = x, madeY = y;
    Fit(made, made->GetWidth(), made->GetHeight(), x, y);
    if (x != madeX || y != madeY)
        made->SetPosition(x, y);
}

void MapInterior::Take(double x, double y, double w, double h) {
    if (mBounded)
        mTaken.push_back(Box{x, y, std::max(0.0, w), std::max(0.0, h)});
}

void MapInterior::FitArriving(const Node* note, double& x, double& y) {
    if (!note || !mBounded)
        return;
    const double w = note->GetDouble("Width"), h = note->GetDouble("Height");
    Fit(note, w, h, x, y);
    Take(Node::Grid(x), Node::Grid(y), w, h);
}
