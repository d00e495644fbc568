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
#include "toolbox/gfx/QuickDraw.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <cmath>

MapArtist::MapArtist(MapCanvas* canvas, LayoutMap* map, const std::vector<LinkInfo*>& links,
                     const ColumnLayout* columns)
    : mCanvas(canvas), mDC(canvas ? canvas->GetDC() : nullptr), mLayoutMap(map), mLinks(links),
      mColumns(columns ? std::make_unique<ColumnLayout>(*columns) : nullptr) {}

MapArtist::~MapArtist() { ReleaseLayers(); }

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
    if (const ColumnLayout* columns = mCanvas->GetColumnLayout())
        mColumns = std::make_unique<ColumnLayout>(*columns);
}

void MapArtist::DrawItem(DC* dc, const LayoutInfo* info) {
    DrawingPolicy* policy = GetDrawingPolicy();
    if (!info || !policy)
        Throw_(err_NilPointer);
    if (!info->visible)
        return;
    policy->Draw(dc, info, mBounds, *mLayoutMap, IsSelected(info->node), mCanvas->IsOnDuty());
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
    {
        QuartzDC layerDC(made.get());
        // The layer covers the bounds alone: their top left is its corner.
        layerDC.GetCG()->TranslateCTM(CGFloat(-mBounds.Left()), CGFloat(-mBounds.Top()));
        mDC = &layerDC;
        struct Back {
            DC*& dc;
            DC* saved;
            ~Back() { dc = saved; }
        } back{mDC, saved};
        paint();
    }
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

void MapArtist::DrawLinks() {
    LinkPolicy* policy = GetLinkPolicy();
    if (!policy)
        return;
    for (const LinkInfo* info : mLinks)
        if (IsValid(info))
            policy->Draw(mDC, *info);
    // Labels go over every line.
    for (const LinkInfo* info : mLinks)
        if (IsValid(info))
            policy->DrawPathname(mDC, *info);
}

void MapArtist::DrawItems() {
    std::vector<const LayoutInfo*> items;
    for (const auto& entry : *mLayoutMap) {
        const LayoutInfo* info = entry.second;
        if (info && info->node && info->visible && !IsInside(info) && !info->IsAdornment())
            items.push_back(info);
    }
    std::stable_sort(items.begin(), items.end(), [](const LayoutInfo* a, const LayoutInfo* b) {
        return a->node->GetOutlineOrder() < b->node->GetOutlineOrder();
    });
    // The note earliest in the outline ends on top, as hit-testing prefers it.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        DrawItem(mDC, *it);
}

void MapArtist::DrawItemsInTreeOrder() {
    const Node* parent = GetParent();
    if (!parent)
        return;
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
            DrawItem(mDC, info);
    }
}

void MapArtist::DrawAdornments() {
    const Node* parent = GetParent();
    if (!parent)
        return;
    // From the last child to the first, so the first adornment ends on top.
    for (const Node* child = parent->YoungestSon(); child; child = child->ElderBrother()) {
        const LayoutInfo* info = mCanvas->FindInfoFor(child);
        if (info && !IsInside(info) && info->IsAdornment())
            DrawItem(mDC, info);
    }
}

std::unique_ptr<CGLayer> MapArtist::CreateLayer(const SRect& r) {
    if (!mDC || !mDC->IsQuartz() || !mDC->GetCG() || r.IsEmpty())
        return nullptr;
    auto layer = std::make_unique<CGLayer>(r.Width(), r.Height());
    if (!layer->GetContext())
        return nullptr;
    return layer;
}

void MapArtist::ReleaseLayers() {
    mItemLayer.reset();
    mAdornmentLayer.reset();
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
