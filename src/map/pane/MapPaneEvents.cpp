// The mouse over the pane with its button up: the status line and the cursor.

#include "map/pane/MapPane.h"

#include "map/pane/MapCursor.h"
#include "map/pane/SEvent.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapItem.h"
#include "model/Node.h"
#include "platform/SPortPoint.h"
#include "views/HypertextView.h"

void MapPane::AdjustMouseSelf(Point portPoint, const EventRecord& event, toolbox::Region*) {
    if (EditingName() || !FocusDraw())
        return;
    Point local = portPoint;
    LView::PortToLocalPoint(local);
    const SPoint p(local);
    DontEditIfMoved(SLocalPoint(this, p));
    const MapItem item = FindNodeAt(SLocalPoint(this, p), true);
    Describe(item);
    const SEvent e(event, this);
    // A press starts neither a new note nor a marquee in this pane.
    const bool create = false;
    const bool marquee = false;
    const bool control = e.ControlKey();
    MapCursor cursor;
    if (item.info) {
        const bool locked = item.node && item.node->IsLocked();
        cursor.OverItem(item, create, control, marquee, locked);
    } else {
        cursor.OverBackground(create, control, marquee, CanScroll());
    }
}

void MapPane::Describe(const MapItem& item) {
    if (item.info == mLastDescribed)
        return;
    mLastDescribed = item.info;
    if (mViewer)
        mViewer->Tell(item.info ? item.info->node : nullptr);
}
