/*
 * Runs a modal loop that draws a line from a start point to the mouse and hands the link record to
 * what lies at its end. Track takes events through an EventSource, asks the window from
 * FindLinkable and the toolbar about each new position, and clears their highlights before one of
 * them gets MakeLink. EndAt fills in the record's far end when that is a note.
 */
#include "views/Linkable.h"

#include "foundation/STime.h"
#include "model/LinkRecord.h"
#include "model/Linked.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/DateTime.h"
#include "views/Toolbar.h"

namespace {

constexpr UInt32 kEscape = 27;
constexpr SInt16 kStillSlop = 4;

bool operator!=(Point a, Point b) { return a.v != b.v || a.h != b.h; }

} // namespace

LWindow* Linkable::FindWindowAt(Point where) {
    for (LWindow* window : LWindow::GetWindowList()) {
        if (!window->IsVisible())
            continue;
        // Structure bounds take in the title bar and borders. The first visible hit in list order
        // ends the search, so a window that is not Linkable hides those after it from
        // FindLinkable.
        const Rect frame = window->GetStructureBounds();
        if (PtInRect(where, &frame))
            return window;
    }
    return nullptr;
}

Linkable* Linkable::FindLinkable(Point where) {
    return dynamic_cast<Linkable*>(FindWindowAt(where));
}

Linkable::EventSource Linkable::DisplayEvents() {
    // The next queued event, waiting a tick for one; with none, a null event, or Escape while
    // its key is held (a display that reports keys only as state).
    return {[] {
                toolbox::Display& display = toolbox::Display::Get();
                EventRecord event{};
                if (display.WaitNextEvent(event, 1))
                    return event;
                toolbox::Delay(1);
                event.when = TickCount();
                event.where = display.MouseLocation();
                if (display.IsKeyDown(toolbox::Display::kEscapeKey)) {
                    event.what = keyDown;
                    // The character goes in the low byte, which is the part Track compares with
                    // kEscape.
                    event.message = (UInt32(toolbox::Display::kEscapeKey) << 8) | kEscape;
                }
                return event;
            },
            [] { toolbox::Display::Get().FlushEvents(mDownMask | mUpMask); }};
}

void Linkable::EndAt(LinkRecord& record, Linked* note) {
    record.mDest = note;
    record.mDestStart = -1;
    record.mDestLength = 0;
    // The flush must follow the release, or the mouse-up would reach the queue after it was
    // emptied.
    while (Button())
        STime::SlowDown(1);
    toolbox::Display::Get().FlushEvents(mDownMask | mUpMask);
}

bool Linkable::Track(const Point& start, LinkRecord& record) {
    return Track(start, record, DisplayEvents());
}

bool Linkable::Track(const Point& start, LinkRecord& record, const EventSource& events) {
    Linked* source = record.mSource;
    // True here as well, so the caller does not take a refused link for a click-and-hold.
    if (!source || !source->CanEdit() || !source->CanLink())
        return true;
    toolbox::Display& display = toolbox::Display::Get();
    Toolbar* toolbar = Toolbar::Get();
    const UInt32 startTicks = TickCount();
    const Point press = display.MouseLocation();
    Rect still{press.v, press.h, press.v, press.h};
    // A press at 100 gives 96 to 104 on each axis; the far edge is excluded, so 95 or 104 counts
    // as moved and 103 does not.
    InsetRect(&still, -kStillSlop, -kStillSlop);
    Point last{0, 0};
    bool drawn = false, moved = false, cancelled = false;
    Linkable* target = nullptr;
    const bool dragMode = display.IsStillDown();

    while (dragMode ? display.IsStillDown() : !display.IsButtonDown()) {
        const EventRecord event = events.next();
        if (event.what == keyDown && (event.message & 0xFF) == kEscape) {
            cancelled = true;
            break;
        }
        const Point where = display.MouseLocation();
        if (dragMode && !moved) {
            if (!PtInRect(where, &still)) {
                moved = true;
                continue;
            }
            if (TickCount() - startTicks > 2 * display.DoubleClickTicks())
                return false; // held still: nothing was drawn and no window was asked
            continue;
        }
        if (!(where != last))
            continue;
        if (drawn)
            display.HideScreenLine();
        target = FindLinkable(where);
        bool takes = target && target->TrackingLink(where, record);
        // The toolbar call stands left of the || so that it is asked even when the window already
        // takes the link.
        if (toolbar)
            takes = toolbar->TrackingLink(where, record) || takes;
        last = where;
        display.ShowScreenLine(start, last, takes ? kTakingWidth : kPassingWidth);
        drawn = true;
    }

    if (drawn)
        display.HideScreenLine();
    if (!dragMode)
        events.flushMouse(); // the ending click does nothing else
    if (target)
        target->EndLinkTracking();
    if (toolbar)
        toolbar->EndLinkTracking();
    // The answers from TrackingLink only set the line's width; MakeLink is called whatever they
    // were. The toolbar gets the link only when no Linkable window was under the last point.
    if (!cancelled && drawn) {
        if (target)
            target->MakeLink(last, record);
        else if (toolbar && Toolbar::IsToolbar(FindWindowAt(last)))
            toolbar->MakeLink(last, record);
    }
    return true;
}
