/*
 * Turns what lies under the mouse into one cursor call on a shared implementation object. The two
 * Over methods test their conditions in priority order and go through the virtual cursor methods
 * here, so a subclass that overrides one of those changes their choices too. Drag calls the
 * implementation directly.
 */
#include "map/pane/MapCursor.h"

#include "map/pane/MapCursorImpl.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapItem.h"
#include "platform/Platform.h"

// The helper hands over a raw pointer, which the shared pointer then owns and deletes with its
// last holder.
MapCursor::MapCursor() : mImpl(Platform::MapCursorHelper()) {}

MapCursor::MapCursor(std::shared_ptr<MapCursorImpl> impl) : mImpl(std::move(impl)) {}

void MapCursor::OverBackground(bool create, bool control, bool marquee, bool canScroll) {
    if (create)
        Create();
    else if (marquee)
        Cross();
    else if (canScroll)
        Hand(control);
    else
        Arrow(control);
}

void MapCursor::OverItem(const MapItem& item, bool create, bool control, bool, bool locked) {
    if (create) {
        Create();
        return;
    }
    // Handle parts lie above 100, so part 103 becomes handle 3. The title height and leaf widget
    // parts borrow handle 2, the middle of the top edge.
    const int part = item.part;
    if (part > kFirstHandlePart)
        Resize(part - kFirstHandlePart);
    else if (locked)
        Hand(control);
    else if (part == kPrototypeTabPart)
        Arrow(control);
    else if (part == kTitleHeightPart || part == kLeafWidgetPart)
        Resize(2);
    else if (part == kLeafShapePart)
        Cross();
    else if (part == kLeafDirectionPart)
        Arrow();
    else if (part == DrawingPolicy::kBodyPart && item.info && item.info->IsContainer() &&
             !item.info->inside)
        // The interior of a container can be panned.
        Hand(control);
    else
        Arrow(control);
}

void MapCursor::Hand(bool withMenu) { withMenu ? GrabbyHandWithMenu() : GrabbyHand(); }
void MapCursor::Arrow(bool withMenu) { withMenu ? ArrowWithMenu() : Arrow(); }
void MapCursor::AddURL() { mImpl->AddURL(); }
void MapCursor::GrabbyHandWithMenu() { mImpl->GrabbyHandWithMenu(); }
void MapCursor::GrabbyHand() { mImpl->GrabbyHand(); }
void MapCursor::Grab() { mImpl->Grab(); }
void MapCursor::Arrow() { mImpl->Arrow(); }
void MapCursor::ArrowWithMenu() { mImpl->ArrowWithMenu(); }
void MapCursor::Resize(int handle) { mImpl->Resize(handle); }
void MapCursor::Create() { mImpl->Create(); }
void MapCursor::Cross() { mImpl->Cross(); }
void MapCursor::Poof() { mImpl->Poof(); }

void MapCursor::Drag(int kind) {
    switch (kind) {
    case 5:
    case 15:
        mImpl->AddBefore();
        break;
    case 6:
    case 16:
        mImpl->AddAfter();
        break;
    case 7:
        mImpl->AddChild();
        break;
    // Any kind not listed above, such as 0, shows the plain arrow, so a drag always sets some
    // cursor.
    default:
        mImpl->Arrow();
        break;
    }
}
