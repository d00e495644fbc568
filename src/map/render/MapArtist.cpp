#include "map/render/MapArtist.h"

#include "hypertext/Hypertext.h"
#include "map/pane/MapScale.h"
#include "map/render/ColumnLayout.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/LinkInfo.h"
#include "map/render/LinkPolicy.h"
#include "map/render/MapCanvas.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "platform/QuartzDC.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/MapPolicy.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

MapArtist::MapArtist(MapCanvas* canvas, LayoutMap* map, const std::vector<LinkInfo*>& links,
                     const ColumnLayout* columns)
    : mCanvas(canvas), mDC(canvas ? canvas->GetDC() : nullptr), mLayoutMap(map), mLinks(links),
      mColumns(columns ? std::make_unique<ColumnLayout>(*columns) : nullptr) {}

MapArtist::~MapArtist() { ReleaseLayers(); }

namespace {

// Asked of every note on each paint: compared inline rather than through the rectangle's
// platform operations.
bool Meets(const SRect& a, const SRect& b) {
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() &&
           b.Top() < a.Bottom();
}

SRect Widened(const SRect& r, int by) {
    return SRect(r.Left() - by, r.Top() - by, r.Right() + by, r.Bottom() + by);
}

// Beyond this many separate areas, one rectangle around them all is drawn again.
constexpr std::size_t kMostPendingAreas = 32;
// No note's drawing reaches farther than this outside its rectangle.
constexpr int kFarthestReach = 512;

} // namespace

void MapArtist::Draw(const SRect& bounds, const SRect& update) {
    if (!GetMapPolicy())
        return;
    if (bounds != mBounds)
        ReleaseLayers(); // scrolled or resized
    mBounds = bounds;
    mUpdate = update;
    mDC = mCanvas->GetDC();
    if (!mDC || !mLayoutMap)
        return;
    StClipRgnState clip;
    mDC->Save();
    struct Restore {
        DC* dc;
        ~Restore() { dc->Restore(); }
    } restore{mDC};
    Prepare();
    RedrawPending();
    DrawAdornmentLayer(true);
    if (!NotDrawingLinks())
        DrawLinks();
    DrawItemLayer(true);
    Finish();
}

bool MapArtist::NotDrawingLinks() const {
    const MapPolicy* policy = GetMapPolicy();
    return !(policy && policy->DrawingLinks() && GetLinkPolicy());
}

void MapArtist::Prepare() {
    const MapPolicy* policy = GetMapPolicy();
    policy->PrepareToDraw();
    const std::shared_ptr<MapScale> scale = GetMapScale();
    const double relative = scale ? scale->RelativeScale() : 1.0;
    const int size = int(std::lround(policy->GetTextSize() * relative));
    if (DrawingPolicy* drawing = GetDrawingPolicy()) {
        drawing->SetTextSize(size);
        drawing->UseColumnLayout(mColumns.get());
    }
    if (LinkPolicy* links = GetLinkPolicy())
        links->SetTextSize(size);
    SetBackgroundColor();
    mCanvas->ApplyForeAndBackColors();
}

void MapArtist::ChangedLayout() {
    ReleaseLayers();
    ForgetOrders();
    mReachKnown = false;
    if (const ColumnLayout* columns = mCanvas->GetColumnLayout())
        mColumns = std::make_unique<ColumnLayout>(*columns);
}

void MapArtist::UseTreeOrder(bool on) {
    if (on != mTreeOrder)
        ForgetOrders();
    mTreeOrder = on;
}

void MapArtist::SetLinks(const std::vector<LinkInfo*>& links) {
    // The same records handed over again, as the pane does at each paint: a link routed
    // again in place is measured again when the links are drawn.
    if (mReachKnown && links == mLinks)
        return;
    mLinks = links;
    mReachKnown = false;
}

void MapArtist::SetLayout(LayoutMap& map) {
    // The orders follow the map's generation; where each note was drawn is kept for the
    // changes to come.
    if (&map == mLayoutMap)
        return;
    mLayoutMap = &map;
    ForgetOrders();
}

void MapArtist::ChangedNote(const Node* note) {
    const LayoutInfo* info = note && mLayoutMap ? mLayoutMap->Get(note) : nullptr;
    if (!info || (!mItemLayer && !mAdornmentLayer))
        return;
    // Where it was drawn and where its drawing reaches now, as a shadow may have come or gone.
    const DrawingPolicy* policy = GetDrawingPolicy();
    const SRect now = policy ? policy->DrawnBounds(info) : info->rect;
    auto drawn = mDrawn.find(info);
    if (drawn != mDrawn.end()) {
        Invalidate(drawn->second.Union(now));
        drawn->second = now;
    } else {
        Invalidate(now);
    }
}

void MapArtist::Invalidate(const SRect& area) {
    if (area.IsEmpty() || (!mItemLayer && !mAdornmentLayer))
        return;
    SRect joined = area;
    // Overlapping areas are drawn again as one.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = mPending.begin(); it != mPending.end(); ++it)
            if (Meets(*it, joined)) {
                joined = joined.Union(*it);
                mPending.erase(it);
                merged = true;
                break;
            }
    }
    mPending.push_back(joined);
    if (mPending.size() > kMostPendingAreas) {
        SRect all = mPending.front();
        for (const SRect& r : mPending)
            all = all.Union(r);
        mPending.assign(1, all);
    }
}

SRect MapArtist::PendingArea() const {
    if (mPending.empty())
        return SRect();
    SRect all = mPending.front();
    for (const SRect& r : mPending)
        all = all.Union(r);
    return all.Intersect(mBounds);
}

void MapArtist::DrawItem(DC* dc, const LayoutInfo* info) {
    DrawingPolicy* policy = GetDrawingPolicy();
    if (!info || !policy)
        Throw_(err_NilPointer);
    if (!info->visible)
        return;
    policy->Draw(dc, info, mBounds, *mLayoutMap, IsSelected(info->node), mCanvas->IsOnDuty());
}

bool MapArtist::Reaches(const LayoutInfo* info) {
    if (!info || !info->visible)
        return false;
    const SRect& r = info->rect;
    if (!Meets(Widened(r, kFarthestReach), mBounds))
        return false;
    const DrawingPolicy* policy = GetDrawingPolicy();
    const SRect drawn = policy ? policy->DrawnBounds(info) : r;
    // Kept for a change to this note, which must draw again where it was.
    mDrawn[info] = drawn;
    return Meets(drawn, mBounds);
}

void MapArtist::SetBackgroundColor() {
    if (const MapPolicy* policy = GetMapPolicy())
        mCanvas->SetBackgroundColor(policy->MapBackgroundColor());
}

DrawingPolicy* MapArtist::GetDrawingPolicy() const { return mCanvas->GetDrawingPolicy(); }
MapPolicy* MapArtist::GetMapPolicy() const { return mCanvas->GetMapPolicy(); }
LinkPolicy* MapArtist::GetLinkPolicy() const { return mCanvas->GetLinkPolicy(); }
std::shared_ptr<MapScale> MapArtist::GetMapScale() const { return mCanvas->GetMapScale(); }
DC* MapArtist::GetDC() const { return mCanvas->GetDC(); }
Node* MapArtist::GetParent() const { return mCanvas->GetParent(); }

bool MapArtist::IsInside(const LayoutInfo* info) const { return info && info->inside; }

bool MapArtist::IsSelected(const Node* note) const { return note && note->IsSelected(); }

bool MapArtist::IsValid(const LinkInfo* info) const {
    const Hypertext* hypertext = mCanvas->GetHypertext();
    const LinkManager* links = hypertext ? hypertext->Links() : nullptr;
    return info && links && links->Has(info->link);
}

void MapArtist::Finish() {
    if (DrawingPolicy* policy = GetDrawingPolicy())
        policy->Finish(*mLayoutMap, GetParent(), mBounds);
}

template <typename Paint>
void MapArtist::PaintOnto(CGLayer* layer, const SRect& covered, Paint paint) {
    DC* saved = mDC;
    QuartzDC layerDC(layer);
    // The layer covers the area alone: its top left is the layer's corner.
    layerDC.GetCG()->TranslateCTM(CGFloat(-covered.Left()), CGFloat(-covered.Top()));
    mDC = &layerDC;
    struct Back {
        DC*& dc;
        DC* saved;
        ~Back() { dc = saved; }
    } back{mDC, saved};
    paint();
}

template <typename Paint>
void MapArtist::DrawThroughLayer(std::unique_ptr<CGLayer>& layer, bool useLayer, Paint paint) {
    DC* saved = mDC;
    if (useLayer && layer) {
        DrawLayer(saved, layer.get());
        return;
    }
    std::unique_ptr<CGLayer> made = useLayer ? CreateLayer(mBounds) : nullptr;
    if (!made) {
        paint();
        return;
    }
    PaintOnto(made.get(), mBounds, paint);
    layer = std::move(made);
    DrawLayer(saved, layer.get());
}

void MapArtist::DrawAdornmentLayer(bool useLayer) {
    DrawThroughLayer(mAdornmentLayer, useLayer, [this] {
        mBounds.Erase(mDC);
        DrawAdornments();
    });
}

void MapArtist::DrawItemLayer(bool useLayer) {
    DrawThroughLayer(mItemLayer, useLayer, [this] {
        if (mTreeOrder)
            DrawItemsInTreeOrder();
        else
            DrawItems();
    });
}

namespace {

bool SamePoint(const Point& a, const Point& b) { return a.h == b.h && a.v == b.v; }

} // namespace

bool MapArtist::LinkReachRecord::MeasuredOn(const LinkInfo& now) const {
    const SLine& path = now.path;
    if (path.Count() != int(route.size()))
        return false;
    for (std::size_t i = 0; i < route.size(); ++i)
        if (!SamePoint(path[int(i)], route[i]))
            return false;
    return true;
}

void MapArtist::Measure(LinkReachRecord& record) {
    const LinkPolicy* policy = GetLinkPolicy();
    const LinkInfo* info = record.info;
    const SLine& path = info->path;
    record.route.clear();
    for (int i = 0; i < path.Count(); ++i)
        record.route.push_back(path[i]);
    // A record whose link the document no longer holds, or that has no route, cannot be
    // measured: it is drawn wherever the paint is, should the link come back.
    const bool measured = policy && IsValid(info) && !record.route.empty();
    record.reach = measured ? policy->Reach(*info) : SRect(-32767, -32767, 32767, 32767);
}

const std::vector<MapArtist::LinkReachRecord>& MapArtist::LinkReach() {
    const LinkPolicy* policy = GetLinkPolicy();
    if (mReachKnown && policy && policy->textSize == mReachTextSize) {
        // A link routed again in place, without the records being handed over anew.
        for (LinkReachRecord& record : mLinkReach)
            if (record.info && !record.MeasuredOn(*record.info))
                Measure(record);
        return mLinkReach;
    }
    mLinkReach.assign(mLinks.size(), LinkReachRecord{});
    for (std::size_t i = 0; i < mLinks.size(); ++i) {
        mLinkReach[i].info = mLinks[i];
        if (mLinks[i])
            Measure(mLinkReach[i]);
    }
    mReachKnown = true;
    mReachTextSize = policy ? policy->textSize : 0;
    return mLinkReach;
}

void MapArtist::DrawLinks() {
    LinkPolicy* policy = GetLinkPolicy();
    if (!policy)
        return;
    // Only the links whose drawing reaches the painted area, in the order of the records.
    std::vector<const LinkInfo*> shown;
    for (const LinkReachRecord& record : LinkReach())
        if (Meets(record.reach, mBounds) && IsValid(record.info))
            shown.push_back(record.info);
    for (const LinkInfo* info : shown)
        policy->Draw(mDC, *info);
    // Labels go over every line.
    for (const LinkInfo* info : shown)
        policy->DrawPathname(mDC, *info);
}

void MapArtist::ForgetOrders() {
    mOrdersKnown = false;
    mItemOrder.clear();
    mAdornmentOrder.clear();
    mDrawn.clear();
}

const std::vector<const LayoutInfo*>& MapArtist::ItemOrder() {
    AdornmentOrder();
    return mItemOrder;
}

const std::vector<const LayoutInfo*>& MapArtist::AdornmentOrder() {
    if (!mLayoutMap || (mOrdersKnown && mOrderGeneration == mLayoutMap->Generation()))
        return mAdornmentOrder;
    mItemOrder.clear();
    mAdornmentOrder.clear();
    mDrawn.clear();
    const Node* parent = GetParent();
    if (mTreeOrder && parent) {
        // The walk stays inside the parent's subtree.
        const Node* end = nullptr;
        for (const Node* n = parent; n && !end; n = n->Father()) {
            end = n->Brother();
            if (n->Father() == n)
                break;
        }
        for (const Node* n = parent; n && n != end; n = n->Next()) {
            const LayoutInfo* info = mCanvas->FindInfoFor(n);
            if (info && !info->IsAdornment())
                mItemOrder.push_back(info);
        }
    } else if (!mTreeOrder) {
        for (const auto& entry : *mLayoutMap) {
            const LayoutInfo* info = entry.second;
            if (info && info->node && !IsInside(info) && !info->IsAdornment())
                mItemOrder.push_back(info);
        }
        // Notes whose outline orders tie (stale ones) go by their ids, so that the picture
        // never follows where the notes happen to lie in memory.
        std::stable_sort(mItemOrder.begin(), mItemOrder.end(),
                         [](const LayoutInfo* a, const LayoutInfo* b) {
                             const Node* x = a->node;
                             const Node* y = b->node;
                             if (x->GetOutlineOrder() != y->GetOutlineOrder())
                                 return x->GetOutlineOrder() < y->GetOutlineOrder();
                             const NodeID& i = x->GetID();
                             const NodeID& j = y->GetID();
                             if (i.GetID() != j.GetID())
                                 return i.GetID() < j.GetID();
                             return i.GetCreator() < j.GetCreator();
                         });
        // The note earliest in the outline is drawn last and ends on top, as hit-testing
        // prefers it.
        std::reverse(mItemOrder.begin(), mItemOrder.end());
    }
    // From the last child to the first, so the first adornment ends on top.
    if (parent)
        for (const Node* child = parent->YoungestSon(); child; child = child->ElderBrother()) {
            const LayoutInfo* info = mCanvas->FindInfoFor(child);
            if (info && !IsInside(info) && info->IsAdornment())
                mAdornmentOrder.push_back(info);
        }
    mOrdersKnown = true;
    mOrderGeneration = mLayoutMap->Generation();
    return mAdornmentOrder;
}

void MapArtist::DrawItems() {
    for (const LayoutInfo* info : ItemOrder())
        if (Reaches(info))
            DrawItem(mDC, info);
}

void MapArtist::DrawItemsInTreeOrder() {
    for (const LayoutInfo* info : ItemOrder())
        if (Reaches(info))
            DrawItem(mDC, info);
}

void MapArtist::DrawAdornments() {
    for (const LayoutInfo* info : AdornmentOrder())
        if (Reaches(info))
            DrawItem(mDC, info);
}

SRect MapArtist::DrawnBounds(const LayoutInfo* info) {
    const auto known = mDrawn.find(info);
    if (known != mDrawn.end())
        return known->second;
    const DrawingPolicy* policy = GetDrawingPolicy();
    return policy ? policy->DrawnBounds(info) : info->rect;
}

void MapArtist::RedrawPending() {
    std::vector<SRect> pending;
    pending.swap(mPending);
    for (const SRect& area : pending) {
        const SRect within = area.Intersect(mBounds);
        if (!within.IsEmpty())
            RedrawArea(within);
    }
}

void MapArtist::RedrawArea(const SRect& area) {
    // Every note that meets the area is drawn whole onto a scratch layer over all of them, so
    // that what each composites (a shadow, a translucent fill) comes out as in a full paint;
    // only the area itself goes back into the cached layer.
    const auto gather = [&](const std::vector<const LayoutInfo*>& order,
                            std::vector<const LayoutInfo*>& met, SRect& scratch) {
        for (const LayoutInfo* info : order) {
            if (!info->visible || !Meets(Widened(info->rect, kFarthestReach), area))
                continue;
            const SRect drawn = DrawnBounds(info);
            if (Meets(drawn, area)) {
                met.push_back(info);
                scratch = scratch.Union(drawn);
            }
        }
        scratch = scratch.Intersect(mBounds);
    };
    if (mAdornmentLayer) {
        std::vector<const LayoutInfo*> met;
        SRect scratch = area;
        gather(AdornmentOrder(), met, scratch);
        RedrawInto(mAdornmentLayer.get(), area, scratch, [&] {
            scratch.Erase(mDC);
            for (const LayoutInfo* info : met)
                DrawItem(mDC, info);
        });
    }
    if (mItemLayer) {
        std::vector<const LayoutInfo*> met;
        SRect scratch = area;
        gather(ItemOrder(), met, scratch);
        RedrawInto(mItemLayer.get(), area, scratch, [&] {
            for (const LayoutInfo* info : met)
                DrawItem(mDC, info);
        });
    }
}

template <typename Paint>
void MapArtist::RedrawInto(CGLayer* layer, const SRect& area, const SRect& scratch, Paint paint) {
    if (!layer || !layer->GetContext() || area.IsEmpty())
        return;
    CGLayer made(scratch.Width(), scratch.Height());
    if (!made.GetContext())
        return;
    PaintOnto(&made, scratch, paint);
    // Both layers hold their pixels with the top left of what they cover at their corner.
    cairo_surface_t* from = made.GetContext()->GetCanvas().Surface();
    cairo_surface_t* to = layer->GetContext()->GetCanvas().Surface();
    cairo_surface_flush(from);
    cairo_t* cr = cairo_create(to);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from, scratch.Left() - mBounds.Left(),
                             scratch.Top() - mBounds.Top());
    cairo_rectangle(cr, area.Left() - mBounds.Left(), area.Top() - mBounds.Top(), area.Width(),
                    area.Height());
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(to);
}

std::unique_ptr<CGLayer> MapArtist::CreateLayer(const SRect& r) {
    if (!mDC || !mDC->IsQuartz() || !mDC->GetCG() || r.IsEmpty())
        return nullptr;
    std::unique_ptr<CGLayer> layer;
    while (!mSpareLayers.empty() && !layer) {
        std::unique_ptr<CGLayer> spare = std::move(mSpareLayers.back());
        mSpareLayers.pop_back();
        const CGSize size = spare->GetSize();
        if (int(size.width) == r.Width() && int(size.height) == r.Height()) {
            spare->Reset();
            layer = std::move(spare);
        }
    }
    if (!layer)
        layer = std::make_unique<CGLayer>(r.Width(), r.Height());
    if (!layer->GetContext())
        return nullptr;
    return layer;
}

void MapArtist::ReleaseLayers() {
    for (std::unique_ptr<CGLayer>* layer : {&mItemLayer, &mAdornmentLayer})
        if (*layer)
            mSpareLayers.push_back(std::move(*layer));
    mPending.clear();
}

void MapArtist::DrawLayer(DC* dc, const CGLayer* layer) {
    CGContext* cg = dc ? dc->GetCG() : nullptr;
    if (!cg || !layer)
        return;
    // Turned upright again, the layer's first row lands on the bounds' top.
    dc->Save();
    cg->ScaleCTM(1, -1);
    cg->TranslateCTM(0, CGFloat(-mBounds.Bottom()));
    cg->DrawLayer(
        CGRectMake(CGFloat(mBounds.Left()), 0, CGFloat(mBounds.Width()), CGFloat(mBounds.Height())),
        layer);
    dc->Restore();
}
