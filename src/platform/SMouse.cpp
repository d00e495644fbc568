/*
 * Takes one event from the display per query, so position and button state belong together;
 * GlobalToLocal relies on the caller's port being current.
 */
#include "platform/SMouse.h"

#include "platform/SPoint.h"
#include "toolbox/display/Display.h"
#include "toolbox/gfx/QuickDraw.h"

bool SMouse::IsDown(SPoint& where) {
    const toolbox::Display::MouseEvent event = toolbox::Display::Get().WaitMouseEvent();
    Point local = event.where;
    GlobalToLocal(&local);
    where = SPoint(local);
    return event.kind != toolbox::Display::MouseEvent::Kind::Up;
}

bool SMouse::IsDown() {
    SPoint ignored;
    return IsDown(ignored);
}
