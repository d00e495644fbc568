#pragma once
// A window that can take the far end of a link dragged from another window, and the modal
// loop that drags the rubber line across the screen, asks the window under it whether it
// would take the link, and finally has it made there.

#include "toolbox/framework/Events.h"

#include <functional>

class LinkRecord;
class Linked;
class LWindow;

class Linkable {
public:
    virtual ~Linkable() = default;
    // Whether a link dropped at the global point would be made.
    virtual bool TrackingLink(Point, const LinkRecord&) { return false; }
    // Completes the record with what lies under the global point and makes the link.
    virtual void MakeLink(Point, LinkRecord&) {}
    virtual void BeginLinkTracking() {}
    // Takes away any highlight shown while tracking.
    virtual void EndLinkTracking() {}

    // The window any part of which lies under the global point; null for none.
    static LWindow* FindWindowAt(Point where);
    static Linkable* FindLinkable(Point where);

    // Where the tracking loop's events come from: the next event taken from the queue (the
    // loop handles none of them), and the discarding of pending presses and releases.
    struct EventSource {
        std::function<EventRecord()> next;
        std::function<void()> flushMouse;
    };
    // The display's events.
    static EventSource DisplayEvents();

    // Drags a link from start (global) until the button comes up, or, when it was already
    // up, until the next press. False only when the mouse was held still: the press is then
    // a click-and-hold. Otherwise true, whether or not a link was made.
    static bool Track(const Point& start, LinkRecord& record);
    static bool Track(const Point& start, LinkRecord& record, const EventSource& events);

    // The far end of a drawn link is the note: the record takes it, with no text anchor, once
    // the button is up, and the presses and releases still queued are dropped.
    static void EndAt(LinkRecord& record, Linked* note);

    // The line's width over a window that would take the link, and elsewhere.
    static constexpr SInt16 kTakingWidth = 4;
    static constexpr SInt16 kPassingWidth = 2;
};
