/*
 * Keeps each mouse event as one platform record, built from a framework mouse-down or a raw event,
 * and passes every question to it.
 */
#include "map/pane/SEvent.h"

#include "platform/SPoint.h"
#include "toolbox/framework/LPane.h"

SEvent::SEvent(const SMouseDownEvent& event)
    : mImpl(std::make_unique<SMacEvent>(event.wherePort, event.whereLocal, event.macEvent,
                                        event.delaySelect)) {}

// Without a pane, both points stay the event's global point. The delay flag is always false on
// this route.
SEvent::SEvent(const EventRecord& event, LPane* pane) {
    Point port = event.where;
    if (pane)
        pane->GlobalToPortPoint(port);
    // The local point starts from the port point, so the port conversion has to come first.
    Point local = port;
    if (pane)
        pane->PortToLocalPoint(local);
    mImpl = std::make_unique<SMacEvent>(port, local, event, false);
}

SEvent::~SEvent() = default;

SPoint SEvent::Where() const { return mImpl->Where(); }
SPoint SEvent::WherePort() const { return mImpl->WherePort(); }
bool SEvent::ControlKey() const { return mImpl->ControlKey(); }
bool SEvent::OptionKey() const { return mImpl->OptionKey(); }
bool SEvent::ShiftKey() const { return mImpl->ShiftKey(); }
bool SEvent::CommandKey() const { return mImpl->CommandKey(); }
EventRecord SEvent::GetMac() const { return mImpl->GetMac(); }

SPoint SMacEvent::Where() const { return SPoint(mWhereLocal); }
SPoint SMacEvent::WherePort() const { return SPoint(mWherePort); }
