#pragma once
// An area of whole pixels, kept as bands of rows that share the same runs of columns.

#include "toolbox/framework/MacTypes.h"

#include <utility>
#include <vector>

namespace toolbox {

class Region {
public:
    using Span = std::pair<SInt32, SInt32>; // columns [first, second)
    struct Band {
        SInt32 top;
        SInt32 bottom; // exclusive
        std::vector<Span> spans;
    };

    Region() = default;
    static Region FromRect(const Rect& r);
    struct Edge {
        double x0, y0, x1, y1;
    };
    // The pixels whose centres the edges enclose, by the even-odd rule: a pixel is inside when
    // a ray from it crosses an odd number of edges. Edges need not join up in order.
    static Region FromEdges(const std::vector<Edge>& edges);
    // One run of columns per row, starting at row `top`; an empty run leaves its row out.
    static Region FromRows(SInt32 top, const std::vector<Span>& rows);

    Region Intersect(const Region& other) const;
    Region Union(const Region& other) const;
    Region Xor(const Region& other) const;

    bool IsEmpty() const { return mBands.empty(); }
    bool Contains(SInt32 x, SInt32 y) const;
    Rect Bounds() const;
    void Offset(SInt32 dx, SInt32 dy);
    const std::vector<Band>& Bands() const { return mBands; }

    bool operator==(const Region&) const;

private:
    enum class Op { And, Or, Xor };
    static Region Combine(const Region& a, const Region& b, Op op);
    void Append(SInt32 top, SInt32 bottom, std::vector<Span> spans);

    std::vector<Band> mBands; // top to bottom, not overlapping, no empty band
};

inline bool operator==(const Region::Band& a, const Region::Band& b) {
    return a.top == b.top && a.bottom == b.bottom && a.spans == b.spans;
}

} // namespace toolbox
