/*
 * Runs a pane's layout pass in steps: the policy fills and places the records, their outer box
 * becomes the image bounds and a new origin, and a link bundle becomes records routed between the
 * placed rectangles. Scale and the printing flag must be set before these steps, since arrow
 * sizes, margins and link records are worked out from them. The pane, the layout policy and the
 * columns may each be null, and the steps that need them are then skipped or use defaults. Bounds
 * are summed in 64 bits, so adding a margin to an extreme edge does not overflow.
 */
#include "map/render/MapLayout.h"

#include "map/render/ColumnLayout.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/LayoutPolicy.h"
#include "map/render/LinkPolicy.h"
#include "map/render/MapLayoutInterface.h"
#include "map/render/PixelEdges.h"
#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {
constexpr int kDefaultArrowSize = 6;
} // namespace

MapLayout::MapLayout(MapLayoutInterface* p, LayoutPolicy* layout, DrawingPolicy* drawing,
                     ColumnLayout* columns)
    : pane(p), layoutPolicy(layout), drawingPolicy(drawing), columnLayout(columns) {}

void MapLayout::Layout(Node* parent, LayoutMap& map, const SRect& frame) {
    // A policy that renews its records itself makes the mark and cleanup unnecessary. With no
    // policy at all the sweep still runs, and since nothing marks a record used again, the cleanup
    // finds them all unused.
    const bool sweep = !layoutPolicy || !layoutPolicy->RenewsRecords();
    if (sweep)
        map.MarkAllNodesUnused();
    if (layoutPolicy) {
        layoutPolicy->WithColumnLayout(columnLayout);
        layoutPolicy->Prepare(scale, parent, map, *frame.GetMacRect(), ArrowSize());
        layoutPolicy->Layout(scale, parent, map, *frame.GetMacRect());
    }
    if (sweep)
        map.CleanupUnusedEntries();
    // Noted last, after the cleanup, so that the generation covers the removals too. A later
    // change of generation makes CalculateBounds walk the records afresh.
    laidOut = &map;
    laidOutGeneration = map.Generation();
}

SRect MapLayout::CalculateBounds(const LayoutMap& map, SPoint& origin, const SRect& frame) {
    imageBounds = SRect();
    const int margin = pane ? pane->GetMargin() : 0;
    const int bottom = pane ? pane->BottomMargin() : 0;

    LayoutMap::Extent shown;
    // The tests run left to right, so the map's stored extent is asked for only when this pass
    // laid out this very map and its generation has not moved. Otherwise each record is taken in
    // one by one.
    if (laidOut != &map || laidOutGeneration != map.Generation() || !map.ShownExtent(shown))
        for (const auto& entry : map)
            if (const LayoutInfo* info = entry.second)
                shown.Take(*info);
    long long left = shown.left, top = shown.top, right = shown.right, below = shown.bottom;
    const long long halfWidth = frame.Width() / 2, halfHeight = frame.Height() / 2;
    if (!printing) {
        // A positive margin is a number of pixels for each side; a negative one stands for half
        // the frame. With a margin of -1 and a frame of 800 by 600, 400 pixels go on the left and
        // right and 300 above and below.
        const long long dx = margin > 0 ? margin : margin < 0 ? halfWidth : 0;
        const long long dy = margin > 0 ? margin : margin < 0 ? halfHeight : 0;
        left -= dx;
        top -= dy;
        right += dx;
        below += dy;
    }

    // The old origin must be saved before it is overwritten, because the pane is told the
    // difference. Under a negative margin, notes starting at 50 in a frame 800 wide give a left of
    // -350 and so an origin of 350, which puts the first note at 400 once the caller moves the
    // records.
    const SPoint old = origin;
    origin = margin < 0 ? SPoint(int(pixel_edges::Clamp(-left)), int(pixel_edges::Clamp(-top)))
                        : SPoint(0, 0);
    long long width = right - left;
    if (columnLayout && columnLayout->xWidth() > width)
        width = columnLayout->xWidth();
    pixel_edges::Set(imageBounds, 0, 0, width, below - top + bottom);

    imageBoundsWithoutMargin = imageBounds;
    // Takes off the same half frame that was added above. Printing added none, so there is nothing
    // to take off.
    if (margin < 0 && !printing)
        imageBoundsWithoutMargin.Inset(short(halfWidth), short(halfHeight));

    if (pane) {
        if (margin < 0)
            pane->NewBounds(imageBounds, long(old.x) - origin.x, long(old.y) - origin.y);
        else
            pane->NewBounds(imageBounds, 0, 0);
    }
    return imageBounds;
}

void MapLayout::SetSpacing(double h, double v) {
    if (layoutPolicy)
        layoutPolicy->SetSpacing(int(std::lround(h)), int(std::lround(v)));
}

void MapLayout::CleanupLinks(LinkInfoList& links) { links.clear(); }

LinkInfoList MapLayout::LayoutLinks(const LayoutMap& map, const LinkBundle& bundle,
                                    LinkPolicy* linkPolicy) {
    LinkInfoList links = CollectLinks(map, bundle);
    DoLayout(links, map, linkPolicy);
    return links;
}

SRect MapLayout::ShadowRect(double k, Node* node) {
    SRect shadow;
    if (!node)
        return shadow;
    // These are half extents in pixels, taken after two pixels come off the full size. At scale 36
    // a note 2 wide with k = 1 gives (72 - 2) * 0.5 = 35, so with no scroll the outline runs from
    // -35 to 35.
    const long long dh = pixel_edges::Truncate(k * (scale * node->GetWidth() - 2) * 0.5);
    const long long dv = pixel_edges::Truncate(k * (scale * node->GetHeight() - 2) * 0.5);
    const long long sx = pixel_edges::Truncate(node->GetDouble("MapScrollX") * scale);
    const long long sy = pixel_edges::Truncate(node->GetDouble("MapScrollY") * scale);
    pixel_edges::Set(shadow, sx - dh, sy - dv, sx + dh, sy + dv);
    return shadow;
}

int MapLayout::ArrowSize() {
    const int size = layoutPolicy ? layoutPolicy->ArrowSize() : kDefaultArrowSize;
    // Arrows on screen are twice the size of printed ones. At scale 36 the default of 6 gives 12
    // on screen and 6 in print; at scale 18 these halve.
    return pixel_edges::Edge((printing ? size : 2 * size) * scale / kArrowScale);
}

void MapLayout::SetPageSize(long height) {
    // Zero stands for no pages, so the printing flag has to be set before this call for a page
    // height to reach the policy.
    if (layoutPolicy)
        layoutPolicy->SetPageHeight(printing ? int(height) : 0);
}

void MapLayout::SetTextSize(int size) {
    if (layoutPolicy)
        layoutPolicy->SetTextSize(int(std::lround(layoutPolicy->Scale(scale, size))));
}

void MapLayout::Optimize(Node* node, LayoutMap& map, LinkInfoList& links, LinkPolicy* linkPolicy) {
    if (layoutPolicy)
        layoutPolicy->Optimize(node, map);
    // Runs after the policy because optimizing may move records, and DoLayout copies their
    // rectangles into the links again before routing.
    if (linkPolicy)
        DoLayout(links, map, linkPolicy);
}

void MapLayout::DoLayout(LinkInfoList& links, const LayoutMap& map, LinkPolicy* linkPolicy) {
    if (!linkPolicy)
        return;
    for (auto& info : links) {
        if (!info || !info->link)
            continue;
        // An end with no record keeps the rectangle the link record already held, so a stub is
        // still routed though only one of its ends may be known.
        if (const LayoutInfo* from = map.Get(info->link->SourceNode()))
            info->fromRect = from->rect;
        if (const LayoutInfo* to = map.Get(info->link->DestNode()))
            info->toRect = to->rect;
        linkPolicy->Layout(*info);
    }
}

bool MapLayout::VisibleInMap(const LayoutInfo* info) const {
    return info && info->visible && !info->inside;
}

int MapLayout::LinkType(const LayoutInfo* from, const LayoutInfo* to) const {
    if (from && to && from->node == to->node)
        return LinkInfo::kNotDrawn;
    // A hidden note, a miniature and a note without a record all count as not shown. A shown
    // source whose destination is a miniature therefore gives an out stub, and two miniatures give
    // nothing.
    const bool source = VisibleInMap(from), dest = VisibleInMap(to);
    if (source && dest)
        return LinkInfo::kFull;
    if (dest)
        return LinkInfo::kInStub;
    if (source)
        return LinkInfo::kOutStub;
    return LinkInfo::kNotDrawn;
}

LinkInfoList MapLayout::CollectLinks(const LayoutMap& map, const LinkBundle& bundle) {
    LinkInfoList links;
    // Borrowed pointers to records that `links` owns. They stay good as the list grows, since only
    // the owning pointers move and not the records.
    std::vector<LinkInfo*> full;
    const int arrowSize = ArrowSize();
    for (Link* link : bundle) {
        if (!link || link->IsHidden())
            continue;
        if (link->SourceNode() && link->SourceNode() == link->DestNode())
            continue;
        const int type = LinkType(map.Get(link->SourceNode()), map.Get(link->DestNode()));
        if (type == LinkInfo::kNotDrawn)
            continue;
        auto info = std::make_unique<LinkInfo>(link, scale, arrowSize, type, 0);
        if (type == LinkInfo::kFull)
            full.push_back(info.get());
        links.push_back(std::move(info));
    }
    NumberBySource(full);
    return links;
}

void MapLayout::NumberBySource(std::vector<LinkInfo*>& full) {
    // A source at a time, its links in the order of its list, which is read once and walked
    // beside them.
    std::sort(full.begin(), full.end(), [](const LinkInfo* a, const LinkInfo* b) {
        const Node* from = a->link->SourceNode();
        const Node* other = b->link->SourceNode();
        // std::less gives unrelated pointers a consistent order, which a plain < does not promise.
        // Which source comes first does not matter, only that the links of one source end up side
        // by side.
        if (from != other)
            return std::less<const Node*>()(from, other);
        return a->link->Order() < b->link->Order();
    });
    LinkBundle outbound;
    for (std::size_t i = 0; i < full.size();) {
        const Node* source = full[i]->link->SourceNode();
        outbound.clear();
        const Hypertext* document = source ? source->GetHypertext() : nullptr;
        if (const LinkManager* manager = document ? document->Links() : nullptr)
            manager->AddLinksFrom(source, false, outbound);
        std::size_t at = 0;
        for (; i < full.size() && full[i]->link->SourceNode() == source; ++i) {
            LinkInfo& info = *full[i];
            const unsigned long long order = info.link->Order();
            // `at` never goes back, which works because both lists ascend by order within a
            // source. It must not be moved past equal orders, or a second link of the same order
            // could miss its place.
            while (at < outbound.size() && outbound[at]->Order() < order)
                ++at;
            // Several links may share an order, so the link itself is sought among them. With
            // outbound orders 1, 3, 3, 5 and the second 3 wanted, `at` stops at 1 and `same` at 2,
            // giving priority 2. A link not found gets 0.
            std::size_t same = at;
            while (same < outbound.size() && outbound[same]->Order() == order &&
                   outbound[same] != info.link)
                ++same;
            info.priority = same < outbound.size() && outbound[same] == info.link ? int(same) : 0;
        }
    }
}
