/*
 * Works out which note and which part of it lie under a point, by asking the pane's layout policy
 * for the record and its drawing policy for the part. The constructor takes the plain hit;
 * ResolveConflicts, called afterwards, may move it to a nearby note or from a miniature to its
 * container.
 */
#include "map/render/MapItem.h"

#include "map/pane/MapPane.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "model/Node.h"
#include "platform/SPortPoint.h"

MapItem::MapItem(const SLocalPoint& point, const MapPane* p, const LayoutMap& map, bool deep)
    : pane(p) {
    if (!pane)
        return;
    drawingPolicy = pane->GetDrawingPolicy();
    layoutPolicy = pane->GetLayoutPolicy();
    if (layoutPolicy)
        info = layoutPolicy->FindNodeAt(point, map, deep);
    if (info)
        node = info->node;
    // Asked even when no record was found, so GetPart must accept null.
    if (drawingPolicy)
        part = drawingPolicy->GetPart(info, point.point);
}

bool MapItem::IsInside() const { return info && info->inside; }

bool MapItem::IsContainer() const { return info && info->IsContainer(); }

bool MapItem::InAdornment() const {
    if (!info || !info->IsAdornment())
        return false;
    // Background counts as well, since ResolveConflicts can set that part while keeping the
    // adornment's record.
    const int background = drawingPolicy ? drawingPolicy->BackgroundPart() : 0;
    return part == background || part == DrawingPolicy::kTitlePart ||
           part == DrawingPolicy::kBodyPart;
}

void MapItem::Empty() {
    part = drawingPolicy ? drawingPolicy->BackgroundPart() : 0;
    info = nullptr;
}

void MapItem::ResolveConflicts(const SLocalPoint& point, int slack, const LayoutMap& map) {
    if ((!info || InAdornment()) && layoutPolicy && drawingPolicy) {
        if (LayoutInfo* near = layoutPolicy->FindNodeNear(point, map, slack)) {
            const int nearPart = drawingPolicy->GetPart(near, point.point);
            // A nearby note wins only through a part outside its body, such as a link handle.
            if (drawingPolicy->PartIsOutsideBody(nearPart)) {
                info = near;
                node = near->node;
                part = nearPart;
            } else {
                part = drawingPolicy->BackgroundPart();
            }
        }
    }
    if (info && info->inside) {
        // A container's title is drawn over its miniatures, so a shallow hit on the title replaces
        // the deep one.
        const MapItem shallow(point, pane, map, false);
        if (shallow.part == DrawingPolicy::kTitlePart)
            *this = shallow;
    }
    if (!info)
        Empty();
}
