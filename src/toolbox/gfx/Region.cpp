/*
 * Builds, combines and queries pixel areas held as bands of rows, each with sorted column runs.
 * The builders for rows and edges, and the set operations, hand their rows from top to bottom to
 * Append, which drops empty rows and merges a row into the band above when the runs match.
 * Intersection, union and xor share one routine that cuts both operands at every edge and tests
 * each piece. Equality compares bands directly, so it relies on that merging to give equal areas
 * identical bands.
 */
#include "toolbox/gfx/Region.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace toolbox {

Region Region::FromRect(const Rect& r) {
    Region region;
    // An empty or inverted rectangle yields an empty region, because a stored band must have at
    // least one row and one run.
    if (r.bottom > r.top && r.right > r.left)
        region.mBands.push_back({r.top, r.bottom, {{r.left, r.right}}});
    return region;
}

Region Region::FromRows(SInt32 top, const std::vector<Span>& rows) {
    Region region;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].second <= rows[i].first)
            continue;
        // The index still counts skipped rows, so later rows keep their place: with top 10 and
        // rows[1] empty, rows[2] lands on row 12 in a new band.
        const SInt32 y = top + SInt32(i);
        region.Append(y, y + 1, {rows[i]});
    }
    return region;
}

Region Region::FromEdges(const std::vector<Edge>& edges) {
    double minY = INFINITY, maxY = -INFINITY;
    for (const Edge& e : edges) {
        minY = std::min({minY, e.y0, e.y1});
        maxY = std::max({maxY, e.y0, e.y1});
    }
    Region region;
    // With no edges the limits are still infinite, so this must come before the conversions to
    // integers. Edges that are all level at one height enclose nothing and stop here too.
    if (!(minY < maxY))
        return region;
    const SInt32 top = SInt32(std::floor(minY));
    const SInt32 bottom = SInt32(std::ceil(maxY));
    std::vector<double> crossings;
    for (SInt32 y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (const Edge& e : edges) {
            // An endpoint exactly on the centre line counts as above it, so a vertex shared by two
            // edges is not crossed twice on the way through. Level edges are always skipped, which
            // keeps the divisor below from being zero.
            if ((e.y0 <= cy) == (e.y1 <= cy))
                continue;
            const double t = (cy - e.y0) / (e.y1 - e.y0);
            crossings.push_back(e.x0 + t * (e.x1 - e.x0));
        }
        std::sort(crossings.begin(), crossings.end());
        std::vector<Span> spans;
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Finds the first column whose centre is at or right of the crossing. Crossings 1.2
            // and 3.7 give 1 and 4, so columns 1, 2 and 3 are filled.
            const SInt32 x0 = SInt32(std::ceil(crossings[i] - 0.5));
            const SInt32 x1 = SInt32(std::ceil(crossings[i + 1] - 0.5));
            if (x1 <= x0)
                continue;
            // Runs that meet after rounding are joined, since two touching runs would compare
            // unequal to the single run covering the same pixels.
            if (!spans.empty() && spans.back().second >= x0)
                spans.back().second = std::max(spans.back().second, x1);
            else
                spans.emplace_back(x0, x1);
        }
        region.Append(y, y + 1, std::move(spans));
    }
    return region;
}

// Callers must go from top to bottom and pass sorted runs that do not touch; neither is checked
// here.
void Region::Append(SInt32 top, SInt32 bottom, std::vector<Span> spans) {
    if (spans.empty() || bottom <= top)
        return;
    if (!mBands.empty() && mBands.back().bottom == top && mBands.back().spans == spans) {
        mBands.back().bottom = bottom;
        return;
    }
    mBands.push_back({top, bottom, std::move(spans)});
}

namespace {

// Stops early because the bands are sorted, and returns null for a row in a gap or outside them.
// The pointer refers into the band, so it lasts only while the bands are unchanged.
const std::vector<Region::Span>* SpansAt(const std::vector<Region::Band>& bands, SInt32 y) {
    for (const auto& band : bands) {
        if (y < band.top)
            return nullptr;
        if (y < band.bottom)
            return &band.spans;
    }
    return nullptr;
}

} // namespace

Region Region::Combine(const Region& a, const Region& b, Op op) {
    std::vector<SInt32> ys;
    for (const Region* r : {&a, &b})
        for (const auto& band : r->mBands) {
            ys.push_back(band.top);
            ys.push_back(band.bottom);
        }
    // Between two neighbouring cuts neither operand changes. Bands 0 to 4 and 2 to 6 give slices 0
    // to 2, 2 to 4 and 4 to 6, and looking up the first row of a slice speaks for all of it.
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    static const std::vector<Span> kNone;
    Region result;
    std::vector<SInt32> xs;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const std::vector<Span>* sa = SpansAt(a.mBands, ys[i]);
        const std::vector<Span>* sb = SpansAt(b.mBands, ys[i]);
        if (!sa)
            sa = &kNone;
        if (!sb)
            sb = &kNone;
        xs.clear();
        for (const auto* spans : {sa, sb})
            for (const Span& s : *spans) {
                xs.push_back(s.first);
                xs.push_back(s.second);
            }
        // Columns are cut in the same way. For runs [0, 5) and [3, 8) the cuts are 0, 3, 5 and 8,
        // and Xor keeps [0, 3) and [5, 8).
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        auto inside = [](const std::vector<Span>& spans, SInt32 x) {
            for (const Span& s : spans)
                if (x >= s.first && x < s.second)
                    return true;
            return false;
        };
        std::vector<Span> spans;
        for (std::size_t j = 0; j + 1 < xs.size(); ++j) {
            const bool ina = inside(*sa, xs[j]), inb = inside(*sb, xs[j]);
            const bool in = op == Op::And ? (ina && inb) : op == Op::Or ? (ina || inb) : ina != inb;
            if (!in)
                continue;
            if (!spans.empty() && spans.back().second == xs[j])
                spans.back().second = xs[j + 1];
            else
                spans.emplace_back(xs[j], xs[j + 1]);
        }
        result.Append(ys[i], ys[i + 1], std::move(spans));
    }
    return result;
}

Region Region::Intersect(const Region& other) const { return Combine(*this, other, Op::And); }
Region Region::Union(const Region& other) const { return Combine(*this, other, Op::Or); }
Region Region::Xor(const Region& other) const { return Combine(*this, other, Op::Xor); }

bool Region::Contains(SInt32 x, SInt32 y) const {
    const std::vector<Span>* spans = SpansAt(mBands, y);
    if (!spans)
        return false;
    for (const Span& s : *spans)
        if (x >= s.first && x < s.second)
            return true;
    return false;
}

Rect Region::Bounds() const {
    if (mBands.empty())
        return {};
    SInt32 left = INT_MAX, right = INT_MIN;
    for (const auto& band : mBands) {
        // Runs are sorted and no band is without one, so the first and last runs hold a band's
        // extremes.
        left = std::min(left, band.spans.front().first);
        right = std::max(right, band.spans.back().second);
    }
    return Rect{SInt16(mBands.front().top), SInt16(left), SInt16(mBands.back().bottom),
                SInt16(right)};
}

// Shifting every edge by the same amount keeps the order, gaps and merging of the bands intact, so
// nothing needs rebuilding.
void Region::Offset(SInt32 dx, SInt32 dy) {
    for (auto& band : mBands) {
        band.top += dy;
        band.bottom += dy;
        for (Span& s : band.spans) {
            s.first += dx;
            s.second += dx;
        }
    }
}

bool Region::operator==(const Region& other) const { return mBands == other.mBands; }

} // namespace toolbox
