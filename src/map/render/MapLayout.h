#pragma once
// One layout pass of a pane: drives the pane's layout policy over its records, works out the
// image bounds and the pane's origin, and turns the document's links into routed link
// records. It carries the pass's scale and policies, and nothing of it outlives the pass.

#include "map/render/LinkInfo.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"

#include <vector>

class ColumnLayout;
class DrawingPolicy;
class LayoutInfo;
class LayoutMap;
class LayoutPolicy;
class Link;
class LinkBundle;
class LinkPolicy;
class MapLayoutInterface;
class Node;

class MapLayout {
public:
    // The divisor of the arrow size: the scale at which a policy's arrow size holds.
    static constexpr double kArrowScale = 36.0;

    MapLayout(MapLayoutInterface* pane, LayoutPolicy* layoutPolicy, DrawingPolicy* drawingPolicy,
              ColumnLayout* columnLayout);
    MapLayout(const MapLayout&) = delete;
    MapLayout& operator=(const MapLayout&) = delete;
    virtual ~MapLayout() = default;

    virtual void SetScale(double s) { scale = s; }
    virtual void SetPrinting(bool on) { printing = on; }
    virtual void Layout(Node* parent, LayoutMap& map, const SRect& frame);
    // The whole image, at origin (0, 0); `origin` goes in as the pane's old origin and comes
    // out as the new one, by which the caller moves the records.
    virtual SRect CalculateBounds(const LayoutMap& map, SPoint& origin, const SRect& frame);
    virtual SRect GetImageBounds() const { return imageBounds; }
    virtual SRect GetImageBoundsWithoutMargin() const { return imageBoundsWithoutMargin; }
    virtual void SetSpacing(double h, double v);
    virtual void CleanupLinks(LinkInfoList& links);
    virtual LinkInfoList LayoutLinks(const LayoutMap& map, const LinkBundle& bundle,
                                     LinkPolicy* linkPolicy);
    // The outline of a container's interior, as the pane draws it while it shows the inside.
    virtual SRect ShadowRect(double interiorScale, Node* node);
    virtual int ArrowSize();
    virtual void SetPageSize(long height);
    virtual void SetTextSize(int size);
    virtual void Optimize(Node* node, LayoutMap& map, LinkInfoList& links, LinkPolicy* linkPolicy);
    virtual void DoLayout(LinkInfoList& links, const LayoutMap& map, LinkPolicy* linkPolicy);
    // Shown on the pane itself: links never attach to miniatures.
    virtual bool VisibleInMap(const LayoutInfo* info) const;
    virtual int LinkType(const LayoutInfo* from, const LayoutInfo* to) const;
    // The bundle's drawable links; a link drawn whole has for its priority its place among
    // its source's outbound links, the others 0.
    virtual LinkInfoList CollectLinks(const LayoutMap& map, const LinkBundle& bundle);
    // Kept for the policies that lay out and draw together.
    DrawingPolicy* GetDrawingPolicy() const { return drawingPolicy; }

private:
    MapLayoutInterface* pane;     // not owned
    LayoutPolicy* layoutPolicy;   // not owned
    DrawingPolicy* drawingPolicy; // not owned
    double scale = 1.0;
    bool printing = false;
    SRect imageBounds;
    SRect imageBoundsWithoutMargin;
    ColumnLayout* columnLayout; // not owned
    // The map this pass laid out and the generation it left it at: while it stays there, the
    // box its last walk took around the records stands for walking them again.
    const LayoutMap* laidOut = nullptr;
    unsigned long laidOutGeneration = 0;

    // Gives each of the links drawn whole its place among its source's outbound links.
    static void NumberBySource(std::vector<LinkInfo*>& full);
};
