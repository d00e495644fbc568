/*
 * Places the children of the viewed note on a free-form map in two passes. Prepare sizes each
 * record at the origin, those of the miniatures included, and Layout then shifts the rectangles by
 * the positions the notes store. The shift is relative, so a Layout without a fresh Prepare would
 * move the notes a second time. Dropping a note runs the same arithmetic backwards, from pixels to
 * map units, and the parent kept by Prepare also serves the contextual menu.
 */
#include "map/render/MapLayoutPolicy.h"

#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/PixelEdges.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

using pixel_edges::Truncate;

MapLayoutPolicy::MapLayoutPolicy(int scale) : interiorScale(scale) {}

void MapLayoutPolicy::Prepare(double scale, const Node* p, LayoutMap& map, const Rect& frame,
                              int arrowSize) {
    // Stored even when null, so that a menu asked for later does not use the parent of an earlier
    // pass.
    parent = p;
    if (!parent)
        return;
    for (const Node* child = parent->Son(); child; child = child->Brother()) {
        if (!CanLayout(child))
            continue;
        LayoutInfo* info = map.Get(child);
        if (!info)
            info = map.CreateFor(child);
        if (!info)
            continue;
        info->node = const_cast<Node*>(child);
        info->visible = 1;
        info->inside = 0;
        info->arrowSize = arrowSize;
        CalcSize(scale, info, frame);
        info->used = 1;
        info->scale = scale;
        // Has to follow CalcSize, because the container's new rectangle is the area its miniatures
        // are checked against.
        if (child->HasChildren())
            PrepareInterior(scale, child, map, *info->rect.GetMacRect());
    }
}

void MapLayoutPolicy::PrepareInterior(double scale, const Node* container, LayoutMap& map,
                                      Rect& area) {
    if (!container || !container->HasChildren())
        return;
    const SRect bounds(area);
    for (const Node* child = container->Son(); child; child = child->Brother()) {
        if (child->IsSeparator())
            continue;
        LayoutInfo* info = ThrowIfNil_(map.CreateFor(child));
        info->node = const_cast<Node*>(child);
        info->scale = scale;
        info->inside = 1;
        info->used = 1;
        info->visible = 1;
        // Container and miniature both still start at (0, 0) here, so this test is about size and
        // not about position. With scale 36 and an interior scale of 40 the height 0.9 truncates
        // to 0, and the record is dropped.
        CalcInteriorSize(scale, info, area);
        // A miniature too small to see is neither drawn nor hit.
        if (info->rect.Intersect(bounds).IsEmpty())
            map.Remove(child);
    }
}

void MapLayoutPolicy::Layout(double scale, const Node*, LayoutMap& map, const Rect& frame) {
    // Records the pass did not place are about to go; laying them out would move the
    // miniatures of a note that is no longer shown, which may be placed on the pane now.
    for (auto& entry : map) {
        if (entry.second && entry.second->used)
            DoLayout(scale, entry.second, map, frame);
    }
}

bool MapLayoutPolicy::DoLayout(double scale, LayoutInfo* info, LayoutMap& map, const Rect&) {
    // Miniatures are passed over because their container moves them below; placing them here as
    // well would shift them twice.
    if (!info || info->inside || !info->node)
        return true;
    const Node* note = info->node;
    double x = 0, y = 0;
    note->GetPosition(x, y);
    // The stored position is the note's centre, so half its width, one unit, and half its height
    // come off. At scale 36 position (5, 3) gives 144 and 90, a rectangle 144 to 216 by 90 to 126,
    // centred on 180, 108.
    const long long dx = Truncate(scale * x - scale);
    const long long dy = Truncate(scale * y - 0.5 * scale);
    pixel_edges::Offset(info->rect, dx, dy);
    const double k = InteriorScale(note);
    OffsetMiniatures(note, map, [&](double cx, double cy, long long& mx, long long& my) {
        // Positions inside a container count from its centre and shrink by k. For the container
        // above with k = 6, a child at (0, 0) moves to 144 + 36 - 6 = 174 and 90 + 18 - 3 = 105;
        // being 12 by 6, it is centred on 180, 108 too.
        mx = dx + Truncate(scale + (scale * cx - scale) / k);
        my = dy + Truncate(0.5 * scale + (scale * cy - 0.5 * scale) / k);
    });
    return true;
}

bool MapLayoutPolicy::InteriorPoint(double scale, Node* target, Point point, LayoutMap& map,
                                    double& x, double& y) {
    const LayoutInfo* info = map.Get(target);
    if (!info)
        return false;
    const SPoint centre = info->rect.Center();
    const double k = InteriorScale(target);
    // Undoes the shrinking done in DoLayout. With the centre at 180, scale 36 and k = 6, a point
    // at 192 is (192 - 180) * 6 / 36 = 2 units right of the middle.
    x = (point.h - centre.x) * k / scale;
    y = (point.v - centre.y) * k / scale;
    return true;
}

void MapLayoutPolicy::MoveTo(double scale, Node* target, int part, Point point, Node* moved,
                             LayoutMap& map, const Rect&, bool duplicate, bool alias,
                             const NodeVector& moving) {
    if (!target || !moved)
        return;
    double x = 0, y = 0;
    // A drop on a title or body is measured inside the target; other parts take the point as a
    // place on the pane. A target without a record has no known centre, so nothing is moved.
    if (part == DrawingPolicy::kTitlePart || part == DrawingPolicy::kBodyPart) {
        if (!InteriorPoint(scale, target, point, map, x, y))
            return;
    } else {
        x = point.h / scale;
        y = point.v / scale;
    }
    moved->MoveTo(target, x, y, duplicate, alias, moving);
}

bool MapLayoutPolicy::CanCreateAt(double scale, const Point& p, Node*, double& x, double& y) {
    x = p.h / scale;
    y = p.v / scale;
    return true;
}

NodeVector MapLayoutPolicy::NodesForContextualMenu(LayoutMap& map) {
    // The map's size counts miniatures as well as the notes on the pane. A map of more than six
    // records lists the adornments that are not hidden, provided there are at least two.
    if (map.size() > kMenuAdornmentsFrom && parent) {
        NodeVector adornments;
        for (Node* child = parent->Son(); child; child = child->Brother()) {
            if (child->IsAdornment() && !child->IsHidden())
                adornments.Add(child);
        }
        if (adornments.size() >= kFewestMenuAdornments)
            return adornments;
    }
    return LayoutPolicy::NodesForContextualMenu(map);
}

void MapLayoutPolicy::CalcSize(double scale, LayoutInfo* info, const Rect&) {
    if (info)
        pixel_edges::Set(info->rect, 0, 0, Truncate(2 * scale), Truncate(scale));
}

void MapLayoutPolicy::CalcInteriorSize(double scale, LayoutInfo* info, const Rect&) {
    if (!info)
        return;
    const double k = InteriorScale(info->node);
    pixel_edges::Set(info->rect, 0, 0, Truncate(2 * scale / k), Truncate(scale / k));
}
