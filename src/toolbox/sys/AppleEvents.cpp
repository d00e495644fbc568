#include "toolbox/sys/AppleEvents.h"

#include "toolbox/sys/Memory.h"

void AEDisposeDesc(AEDesc* desc) {
    if (desc == nullptr)
        return;
    DisposeHandle(desc->dataHandle);
    *desc = AEDesc{};
}

namespace {

std::vector<RecordedAppleEvent>& Recorded() {
    static std::vector<RecordedAppleEvent> events;
    return events;
}

} // namespace

void AERecordEvent(OSType eventClass, OSType eventID, const std::string& object) {
    Recorded().push_back({eventClass, eventID, object});
}

const std::vector<RecordedAppleEvent>& AERecordedEvents() { return Recorded(); }

void AEClearRecordedEvents() { Recorded().clear(); }
