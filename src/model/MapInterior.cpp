#include "model/MapInterior.h"

#include "model/Node.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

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

bool MapInterior::BoxOf(const Node* child, Box& box) {
    if (child->IsHidden() || child->IsAdornment() || child->IsSeparator())
        return false;
    double x, y;
    child->GetPosition(x, y);
    box = Box{x, y, std::max(0.0, child->GetDouble("Width")),
              std::max(0.0, child->GetDouble("Height")), child};
    // A child at no finite place is drawn nowhere.
    return Finite(box);
}

bool MapInterior::RunsOnAdd(const Node* note) { return !note->GetString("OnAdd").empty(); }

bool MapInterior::Finite(const Box& b) {
    return std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.w) && std::isfinite(b.h);
}

void MapInterior::Gather(const Node* self) const {
    if (mGathered && mKept)
        return;
    mBoxes = mTaken;
    // The container's action, or an adornment's, runs on each note that arrives and may move
    // any note; a place taken at no finite place has no order among the others. Then the
    // children are read again at every Fit, as they stand, without the note being placed.
    bool kept =
        mKept && !RunsOnAdd(mContainer) && std::all_of(mTaken.begin(), mTaken.end(), Finite);
    for (const Node* c = mContainer->Son(); c; c = c->Brother()) {
        if (c->IsAdornment() && RunsOnAdd(c))
            kept = false;
        Box box;
        if (BoxOf(c, box))
            mBoxes.push_back(box);
    }
    if (!kept && self)
        std::erase_if(mBoxes, [&](const Box& b) { return b.owner == self; });
    std::stable_sort(mBoxes.begin(), mBoxes.end(),
                     [](const Box& a, const Box& b) { return a.x < b.x; });
    mGathered = true;
    mKept = kept;
    mWidest = mTallest = 0;
    for (const Box& b : mBoxes) {
        mWidest = std::max(mWidest, b.w);
        mTallest = std::max(mTallest, b.h);
    }
}

void MapInterior::Insert(const Box& box) const {
    // After those with the same left edge: the searches below read a run of equal left edges
    // alike in any order.
    const auto at = std::upper_bound(mBoxes.begin(), mBoxes.end(), box.x,
                                     [](double x, const Box& b) { return x < b.x; });
    mBoxes.insert(at, box);
    if (mRowsIndexed)
        mByTop.insert(std::upper_bound(mByTop.begin(), mByTop.end(), box.y,
                                       [](double y, const Box& b) { return y < b.y; }),
                      box);
    mWidest = std::max(mWidest, box.w);
    mTallest = std::max(mTallest, box.h);
}

std::vector<MapInterior::Box>::const_iterator MapInterior::Reaching(double edge, double gap) const {
    // A box that starts at or left of `left` ends, with the gap, at or left of the edge, as a
    // sum rounds no lower for larger terms; checked, since the sums can round past the edge
    // for a box far wider than the frame.
    const double left = edge - mWidest - gap - 1.0;
    if (!mKept || !(left + mWidest + gap <= edge))
        return mBoxes.begin();
    return std::upper_bound(mBoxes.cbegin(), mBoxes.cend(), left,
                            [](double x, const Box& b) { return x < b.x; });
}

bool MapInterior::Meets(const Box& b, double x, double y, double w, double h, double gap) {
    return b.x < x + w + gap && x < b.x + b.w + gap && b.y < y + h + gap && y < b.y + b.h + gap;
}

bool MapInterior::Overlaps(const Node* self, double x, double y, double w, double h,
                           double gap) const {
    for (auto b = Reaching(x, gap); b != mBoxes.end(); ++b) {
        // By their left edges, the rest start right of the rectangle too.
        if (mKept && !(b->x < x + w + gap))
            return false;
        if (!(self && b->owner == self) && Meets(*b, x, y, w, h, gap))
            return true;
    }
    return false;
}

bool MapInterior::FreeOnRow(const Node* self, double y, double w, double h, double gap, double from,
                            double last, double& x) const {
    const Box* b = mBoxes.data();
    const Box* end = b + mBoxes.size();
    if (mKept) {
        if (!mRowsIndexed) {
            std::copy_if(mBoxes.begin(), mBoxes.end(), std::back_inserter(mByTop),
                         [](const Box& b) { return !std::isnan(b.h); });
            std::stable_sort(mByTop.begin(), mByTop.end(),
                             [](const Box& a, const Box& b) { return a.y < b.y; });
            mRowsIndexed = true;
        }
        // Only the boxes that reach into the row stop the place: those from the top down
        // until one starts below it. A box that starts at or above `top` ends, with the gap,
        // at or above the row, checked as for the left edges.
        const double top = y - mTallest - gap - 1.0;
        auto at = mByTop.cbegin();
        if (top + mTallest + gap <= y)
            at = std::upper_bound(mByTop.cbegin(), mByTop.cend(), top,
                                  [](double v, const Box& o) { return v < o.y; });
        mRow.clear();
        for (; at != mByTop.cend() && at->y < y + h + gap; ++at)
            if (y < at->y + at->h + gap && !(self && at->owner == self))
                mRow.push_back(*at);
        std::sort(mRow.begin(), mRow.end(), [](const Box& l, const Box& r) { return l.x < r.x; });
        b = mRow.data();
        end = b + mRow.size();
    }
    // The boxes go by their left edges: once one starts clear right of the place, so do the
    // rest, and each one met moves the place right past it for good.
    double cx = from;
    for (; b != end; ++b) {
        if (cx > last)
            return false;
        if (self && b->owner == self)
            continue;
        if (mKept && b->x >= cx + w + gap)
            break;
        if (!(b->y < y + h + gap && y < b->y + b->h + gap) || b->x + b->w + gap <= cx)
            continue;
        if (b->x >= cx + w + gap)
            break;
        cx = GridUp(b->x + b->w + gap);
    }
    if (!(cx <= last))
        return false;
    x = cx;
    return true;
}

bool MapInterior::Search(const Node* self, double w, double h, double gap, double x0, double y0,
                         double& x, double& y) const {
    const double xmin = GridUp(mLeft), xmax = GridDown(mRight - w);
    const double ymin = GridUp(mTop), ymax = GridDown(mBottom - h);
    auto row = [&](double ry, double from) {
        if (!FreeOnRow(self, ry, w, h, gap, from, xmax, x))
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
    Gather(self);
    const double gx = Node::Grid(x), gy = Node::Grid(y);
    if (Holds(gx, gy, w, h) && !Overlaps(self, gx, gy, w, h, 0.0))
        return;
    const double xmin = GridUp(mLeft), xmax = GridDown(mRight - w);
    const double ymin = GridUp(mTop), ymax = GridDown(mBottom - h);
    // No place inside shows a note larger than the frame whole: it keeps the one it has.
    if (xmax < xmin || ymax < ymin || !std::isfinite(w) || !std::isfinite(h))
        return;
    const double x0 = std::isfinite(gx) ? std::clamp(gx, xmin, xmax) : xmin;
    const double y0 = std::isfinite(gy) ? std::clamp(gy, ymin, ymax) : ymin;
    for (const double gap : {kGap, 0.0})
        if (Search(self, w, h, gap, x0, y0, x, y))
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
    if (!mBounded)
        return;
    const Box box{x, y, std::max(0.0, w), std::max(0.0, h), nullptr};
    mTaken.push_back(box);
    if (!mGathered || !mKept)
        return;
    if (Finite(box))
        Insert(box);
    else
        mKept = false;
}

void MapInterior::FitArriving(const Node* note, double& x, double& y) {
    if (!note || !mBounded)
        return;
    const double w = note->GetDouble("Width"), h = note->GetDouble("Height");
    Fit(note, w, h, x, y);
    Take(Node::Grid(x), Node::Grid(y), w, h);
}

void MapInterior::Drop(Box& box) const {
    // Left in its place, a box at no height meets nothing and lies on no row; those left are
    // cleared away once they are as many as the rest, so a batch moves the list but seldom.
    const auto gone = [](const Box& b) { return std::isnan(b.h); };
    box.owner = nullptr;
    box.y = box.h = std::numeric_limits<double>::quiet_NaN();
    if (++mDropped * 2 > mBoxes.size()) {
        std::erase_if(mBoxes, gone);
        std::erase_if(mByTop, gone);
        mDropped = 0;
    }
}

void MapInterior::Placed(const Node* note) {
    // Not read yet, the children are read as they then stand; read at every Fit, likewise.
    if (!note || !mGathered || !mKept)
        return;
    if (!mIndexed) {
        for (const Box& b : mBoxes)
            if (b.owner)
                mAt.emplace(b.owner, std::make_pair(b.x, b.y));
        mIndexed = true;
    }
    if (const auto at = mAt.find(note); at != mAt.end()) {
        const auto [x, y] = at->second;
        auto own = std::lower_bound(mBoxes.begin(), mBoxes.end(), x,
                                    [](const Box& b, double v) { return b.x < v; });
        while (own != mBoxes.end() && own->x == x && own->owner != note)
            ++own;
        auto row = std::lower_bound(mByTop.begin(), mByTop.end(), y,
                                    [](const Box& b, double v) { return b.y < v; });
        while (row != mByTop.end() && row->y == y && row->owner != note)
            ++row;
        if (row != mByTop.end() && row->owner == note) {
            row->owner = nullptr;
            row->h = std::numeric_limits<double>::quiet_NaN();
        }
        if (own != mBoxes.end() && own->owner == note)
            Drop(*own);
        mAt.erase(at);
    }
    if (note->Father() != mContainer)
        return;
    if (note->IsAdornment() && RunsOnAdd(note)) {
        mKept = false;
        return;
    }
    Box box;
    if (BoxOf(note, box)) {
        Insert(box);
        mAt.emplace(note, std::make_pair(box.x, box.y));
    }
}
