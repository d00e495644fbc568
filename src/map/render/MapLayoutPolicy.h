#pragma once
// The layout of a plain free-form map: the pane's parent's children at the positions they
// store, each two map units wide and one tall and centred on its position; a container shows
// its own children as miniatures in its interior, shrunk by the interior scale.

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/LayoutPolicy.h"
#include "map/render/PixelEdges.h"
#include "model/Node.h"

class MapLayoutPolicy : public LayoutPolicy {
public:
    explicit MapLayoutPolicy(int interiorScale);
    ~MapLayoutPolicy() override = default;

    void Prepare(double scale, const Node* parent, LayoutMap& map, const Rect& frame,
                 int arrowSize) override;
    void Layout(double scale, const Node* parent, LayoutMap& map, const Rect& frame) override;
    void MoveTo(double scale, Node* target, int part, Point point, Node* moved, LayoutMap& map,
                const Rect& frame, bool duplicate, bool alias, const NodeVector& moving) override;
    // A click on a map makes a note on the background, never inside another note.
    bool CanCreateIn(const Node* note) const override { return note == nullptr; }
    bool CanCreateAt(double scale, const Point& p, Node* parent, double& x, double& y) override;
    NodeVector NodesForContextualMenu(LayoutMap& map) override;
    void CalcSize(double scale, LayoutInfo* info, const Rect& frame) override;
    bool CanLayout(const Node*) const override { return true; }

    // Miniatures only one level deep: they never show interiors of their own.
    virtual void PrepareInterior(double scale, const Node* container, LayoutMap& map, Rect& area);
    virtual void CalcInteriorSize(double scale, LayoutInfo* info, const Rect& area);
    virtual bool DoLayout(double scale, LayoutInfo* info, LayoutMap& map, const Rect& frame);
    // How much smaller than the container its miniatures are drawn.
    virtual double InteriorScale(const Node*) const { return interiorScale; }

    int interiorScale;
    const Node* parent = nullptr; // not owned

protected:
    // Moves the record of each child of the container by what `offset` answers for the
    // child's position.
    template <typename Offset>
    static void OffsetMiniatures(const Node* container, LayoutMap& map, Offset offset);
    // The drop point in map units of the target's interior.
    virtual bool InteriorPoint(double scale, Node* target, Point point, LayoutMap& map, double& x,
                               double& y);
    // With fewer of these a background menu lists the shown notes instead.
    static constexpr int kFewestMenuAdornments = 2;
    static constexpr int kMenuAdornmentsFrom = 6;
};

template <typename Offset>
void MapLayoutPolicy::OffsetMiniatures(const Node* container, LayoutMap& map, Offset offset) {
    for (const Node* child = container->Son(); child; child = child->Brother()) {
        LayoutInfo* mini = map.Get(child);
        if (!mini)
            continue;
        double cx = 0, cy = 0;
        child->GetPosition(cx, cy);
        long long dx = 0, dy = 0;
        offset(cx, cy, dx, dy);
        pixel_edges::Offset(mini->rect, dx, dy);
    }
}
