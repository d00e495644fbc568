#pragma once
// What a pane offers to the painter of its map: its policies, its zoom, its colours, whether
// its window is active, its columns, the note it shows, its document, its layout records and
// its drawing context.

#include <memory>

class ColumnLayout;
class DC;
class DrawingPolicy;
class Hypertext;
class LayoutInfo;
class LinkPolicy;
class MapPolicy;
class MapScale;
class Node;
class PColor;

class MapCanvas {
public:
    virtual ~MapCanvas() = default;

    virtual DrawingPolicy* GetDrawingPolicy() const = 0;
    virtual MapPolicy* GetMapPolicy() const = 0;
    virtual LinkPolicy* GetLinkPolicy() const = 0;
    virtual std::shared_ptr<MapScale> GetMapScale() const = 0;
    virtual void SetBackgroundColor(const PColor& c) = 0;
    virtual void ApplyForeAndBackColors() = 0;
    // The pane's window is active.
    virtual bool IsOnDuty() const = 0;
    virtual ColumnLayout* GetColumnLayout() const = 0;
    // The note whose children the pane shows.
    virtual Node* GetParent() const = 0;
    virtual Hypertext* GetHypertext() const = 0;
    virtual LayoutInfo* FindInfoFor(const Node* note) const = 0;
    virtual DC* GetDC() const = 0;
};
