/*
 * Keeps two separate program-wide lists: recorded events, which stay until cleared, and pending
 * events, which AETakeEvent removes in the order they were posted.
 */
#include "toolbox/sys/AppleEvents.h"

#include "toolbox/sys/Memory.h"

#include <deque>

void AEDisposeDesc(AEDesc* desc) {
    if (desc == nullptr)
        return;
    DisposeHandle(desc->dataHandle);
    *desc = AEDesc{};
}

namespace {

// A local static is built on first use, so recording does not depend on the order in which files
// are initialized.
std::vector<RecordedAppleEvent>& Recorded() {
    static std::vector<RecordedAppleEvent> events;
    return events;
}

std::deque<AppleEvent>& Pending() {
    static std::deque<AppleEvent> events;
    return events;
}

} // namespace

void AERecordEvent(OSType eventClass, OSType eventID, const std::string& object) {
    Recorded().push_back({eventClass, eventID, object});
}

// Refers to the live list, so later recording or clearing shows through it.
const std::vector<RecordedAppleEvent>& AERecordedEvents() { return Recorded(); }

void AEClearRecordedEvents() { Recorded().clear(); }

void AEPostEvent(AppleEvent event) { Pending().push_back(std::move(event)); }

bool AETakeEvent(AppleEvent& event) {
    if (Pending().empty())
        return false;
    event = std::move(Pending().front());
    Pending().pop_front();
    return true;
}

bool AEHasPendingEvents() { return !Pending().empty(); }

void AEClearPendingEvents() { Pending().clear(); }
