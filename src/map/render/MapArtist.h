#pragma once
// Paints one pane's laid-out map: the background and adornments, the links with their labels,
// and the notes through the pane's drawing policy. The adornments and the notes are kept as
// two cached layers, made again only when the layout changes or the pane scrolls or resizes,
// so that a repaint redraws only the links between them, and of those only the ones whose
// route meets the painted area. A change to a few notes draws again, into the layers, only
// the areas those notes cover.

#include "platform/SRect.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class CGLayer;
class ColumnLayout;
class DC;
class DrawingPolicy;
class LayoutInfo;
class LayoutMap;
class LinkInfo;
class LinkPolicy;
class MapCanvas;
class MapPolicy;
class MapScale;
class Node;

class MapArtist {
public:
    // Neither the canvas, the map nor the links are owned; the columns are copied.
    MapArtist(MapCanvas* canvas, LayoutMap* map, const std::vector<LinkInfo*>& links,
              const ColumnLayout* columns);
    MapArtist(const MapArtist&) = delete;
    MapArtist& operator=(const MapArtist&) = delete;
    virtual ~MapArtist();

    // `bounds` is the pane's frame in its own image coordinates, the area painted; `update`
    // the same frame in the coordinates of the pane's window.
    virtual void Draw(const SRect& bounds, const SRect& update);
    virtual void UseTreeOrder(bool on);
    virtual bool NotDrawingLinks() const;
    virtual void Prepare();
    // Drops the cached layers and drawing orders; the next paint draws the notes again.
    virtual void ChangedLayout();
    // The links were routed again.
    virtual void SetLinks(const std::vector<LinkInfo*>& links);
    virtual void SetLayout(LayoutMap& map);
    // The note looks different where it lies (colour, name, selection ...), the layout
    // unchanged: the next paint draws again, into the cached layers, only the area it covers.
    virtual void ChangedNote(const Node* note);
    // The next paint draws this area of the cached layers again (pane image coordinates).
    virtual void Invalidate(const SRect& area);
    // What the next paint will draw again into the cached layers, joined into one
    // rectangle; empty when the layers are whole or not yet made. The pane refreshes this
    // much of its window.
    virtual SRect PendingArea() const;
    virtual void DrawItem(DC* dc, const LayoutInfo* info);
    virtual void SetBackgroundColor();
    virtual void SetBounds(const SRect& bounds) { mBounds = bounds; }
    // The area painted last, or set for drawing one note.
    const SRect& Bounds() const { return mBounds; }
    virtual DrawingPolicy* GetDrawingPolicy() const;
    virtual MapPolicy* GetMapPolicy() const;
    virtual LinkPolicy* GetLinkPolicy() const;
    virtual std::shared_ptr<MapScale> GetMapScale() const;
    virtual DC* GetDC() const;
    // A miniature inside its container.
    virtual bool IsInside(const LayoutInfo* info) const;
    virtual bool IsSelected(const Node* note) const;
    virtual Node* GetParent() const;
    // The document still holds the record's link.
    virtual bool IsValid(const LinkInfo* info) const;
    virtual void Finish();

protected:
    virtual void DrawAdornments();
    virtual void DrawAdornmentLayer(bool useLayer);
    virtual void DrawItemLayer(bool useLayer);
    virtual void DrawLinks();
    virtual void DrawItems();
    virtual void DrawItemsInTreeOrder();
    // A layer over the bounds, or none when the context cannot take one.
    virtual std::unique_ptr<CGLayer> CreateLayer(const SRect& r);
    virtual void ReleaseLayers();
    virtual void DrawLayer(DC* dc, const CGLayer* layer);
    // Draws the area again into both cached layers, and every note that meets it.
    virtual void RedrawArea(const SRect& area);

private:
    // Draws into the layer, made when there is none, and copies it into the pane's context;
    // straight into the pane's context when no layer can be made.
    template <typename Paint>
    void DrawThroughLayer(std::unique_ptr<CGLayer>& layer, bool useLayer, Paint paint);
    // Draws `paint` onto the layer, whose corner is the top left of `covered`.
    template <typename Paint> void PaintOnto(CGLayer* layer, const SRect& covered, Paint paint);
    // Draws `paint` onto a scratch layer over `scratch`, and copies its `area` into the layer.
    template <typename Paint>
    void RedrawInto(CGLayer* layer, const SRect& area, const SRect& scratch, Paint paint);
    // The records in the order they are drawn, gathered once a layout.
    const std::vector<const LayoutInfo*>& ItemOrder();
    const std::vector<const LayoutInfo*>& AdornmentOrder();
    // A link record with where its drawing may reach, and the route it was measured on.
    struct LinkReachRecord {
        SRect reach;
        const LinkInfo* info = nullptr;
        // The whole route, so that a link routed again through other points is measured
        // again even when its ends stayed.
        std::vector<Point> route;
        bool MeasuredOn(const LinkInfo& now) const;
    };
    // Each link record with its reach, measured once a routing.
    const std::vector<LinkReachRecord>& LinkReach();
    void Measure(LinkReachRecord& record);
    // The area the note's drawing reached when it was last drawn.
    SRect DrawnBounds(const LayoutInfo* info);
    // Whether the note's drawing may fall inside the bounds; notes far outside are never
    // asked.
    bool Reaches(const LayoutInfo* info);
    void ForgetOrders();
    void RedrawPending();

    MapCanvas* mCanvas; // not owned
    bool mTreeOrder = false;
    DC* mDC = nullptr; // not owned: the pane's context, or a layer's while it is drawn
    SRect mBounds;
    SRect mUpdate;
    LayoutMap* mLayoutMap;         // not owned
    std::vector<LinkInfo*> mLinks; // not owned
    std::unique_ptr<ColumnLayout> mColumns;
    std::unique_ptr<CGLayer> mItemLayer;
    std::unique_ptr<CGLayer> mAdornmentLayer;
    // Layers given up, kept so that the next layers of their size reuse their memory
    // instead of having fresh pages mapped and cleared at every cold paint.
    std::vector<std::unique_ptr<CGLayer>> mSpareLayers;
    std::vector<const LayoutInfo*> mItemOrder;
    std::vector<const LayoutInfo*> mAdornmentOrder;
    // Gathered for the layout map as it stood at this generation.
    bool mOrdersKnown = false;
    unsigned long mOrderGeneration = 0;
    std::vector<LinkReachRecord> mLinkReach;
    bool mReachKnown = false;
    int mReachTextSize = 0;
    std::unordered_map<const LayoutInfo*, SRect> mDrawn;
    // Areas of the cached layers to draw again, in pane image coordinates.
    std::vector<SRect> mPending;
};
