#pragma once
// The descriptor in which the system passes typed data (script sources, compiled scripts,
// replies): a type code and a handle that the descriptor owns.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Files.h"

#include <string>
#include <vector>

using DescType = OSType;

constexpr DescType typeNull = FourCC("null");
constexpr DescType typeChar = FourCC("TEXT");
constexpr DescType typeOSAGenericStorage = FourCC("scpt");

struct AEDesc {
    DescType descriptorType = typeNull;
    Handle dataHandle = nullptr;
};

// Frees the descriptor's data and makes it a null descriptor.
void AEDisposeDesc(AEDesc* desc);

// An event the program records for the user's action, so that a script recorder sees it:
// its class, its id and the object it names.
struct RecordedAppleEvent {
    OSType eventClass = 0;
    OSType eventID = 0;
    std::string object;
};
constexpr OSType kCoreEventClass = FourCC("aevt");
constexpr OSType kAEPrintDocuments = FourCC("pdoc");

void AERecordEvent(OSType eventClass, OSType eventID, const std::string& object);
// What was recorded, oldest first; cleared for a fresh start.
const std::vector<RecordedAppleEvent>& AERecordedEvents();
void AEClearRecordedEvents();

// The events the system sends the program itself: open the application (no documents
// given), open these documents, quit. They wait in order until the application takes them.
constexpr OSType kAEOpenApplication = FourCC("oapp");
constexpr OSType kAEOpenDocuments = FourCC("odoc");
constexpr OSType kAEQuitApplication = FourCC("quit");

struct AppleEvent {
    OSType eventClass = kCoreEventClass;
    OSType eventID = 0;
    std::vector<FSSpec> documents; // of an open-documents event
};

void AEPostEvent(AppleEvent event);
// Takes the oldest waiting event; false when none waits.
bool AETakeEvent(AppleEvent& event);
bool AEHasPendingEvents();
void AEClearPendingEvents();
