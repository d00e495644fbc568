/*
 * Maps each cursor operation to a cursor resource number, or to a theme cursor for the arrow with
 * a menu, and supplies the implementation that a default MapCursor uses.
 */
#include "map/pane/MapCursorMac.h"

#include "platform/Platform.h"
#include "toolbox/framework/UCursor.h"

MapCursorImpl* Platform::MapCursorHelper() { return new MapCursorMac; }

void MapCursorMac::GrabbyHandWithMenu() { UCursor::SetCursorID(kGrabbyHandWithMenu); }
void MapCursorMac::GrabbyHand() { UCursor::SetCursorID(kGrabbyHand); }
void MapCursorMac::Grab() { UCursor::SetCursorID(kGrab); }
void MapCursorMac::Arrow() { UCursor::SetCursorID(kArrow); }
void MapCursorMac::ArrowWithMenu() { UCursor::SetThemeCursor(kThemeContextualMenuArrowCursor); }
void MapCursorMac::Resize(int handle) { UCursor::SetCursorID(ResIDT(ResizeCursor(handle))); }
void MapCursorMac::Create() { UCursor::SetCursorID(kCreate); }
void MapCursorMac::Cross() { UCursor::SetCursorID(kCross); }
void MapCursorMac::AddBefore() { UCursor::SetCursorID(kAddBefore); }
void MapCursorMac::AddAfter() { UCursor::SetCursorID(kAddAfter); }
void MapCursorMac::AddChild() { UCursor::SetCursorID(kAddChild); }
void MapCursorMac::Poof() { UCursor::SetCursorID(kPoof); }
void MapCursorMac::AddURL() { UCursor::SetCursorID(kAddURL); }

// Opposite handles share a cursor, since both stretch along the same line: counted clockwise from
// the top-left corner, 1 and 5 are opposite corners. Handles 4 and 8, and any number outside 1 to
// 8, take the default.
int MapCursorMac::ResizeCursor(int handle) {
    switch (handle) {
    case 1:
    case 5:
        return kResizeTopLeft;
    case 2:
    case 6:
        return kResizeVertical;
    case 3:
    case 7:
        return kResizeTopRight;
    default:
        return kResizeOther;
    }
}
