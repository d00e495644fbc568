/*
 * Queued Apple events are turned into calls on the virtual operations that a program overrides. At
 * start-up an open-application event is posted if none is waiting, so both kinds of launch run
 * through the same queue. After that, ProcessNextEvent empties the queue before the display's
 * events get a turn. A quit event joins the path of the menu commands through ObeyCommand.
 */
#include "toolbox/framework/LDocApplication.h"

#include "toolbox/framework/LDocument.h"
#include "toolbox/sys/AppleEvents.h"

#include <algorithm>
#include <vector>

void LDocApplication::HandleStartUpEvents() {
    if (!AEHasPendingEvents())
        AEPostEvent({kCoreEventClass, kAEOpenApplication, {}});
    HandlePendingAppleEvents();
    StartUpEventsHandled();
}

void LDocApplication::HandlePendingAppleEvents() {
    AppleEvent event;
    // The state is tested before an event is taken, so events behind a successful quit stay in the
    // queue.
    while (GetState() != State::Quitting && AETakeEvent(event))
        HandleAppleEvent(event);
}

void LDocApplication::ProcessNextEvent() {
    if (AEHasPendingEvents()) {
        HandlePendingAppleEvents();
        return;
    }
    LApplication::ProcessNextEvent();
}

void LDocApplication::HandleAppleEvent(const AppleEvent& event) {
    if (event.eventClass != kCoreEventClass)
        return;
    switch (event.eventID) {
    case kAEOpenApplication:
        StartUp();
        break;
    case kAEOpenDocuments:
        // OpenDocument gets a pointer to the loop's own copy, which is gone after the call; an
        // override that needs the file later must copy it.
        for (FSSpec spec : event.documents)
            OpenDocument(&spec);
        break;
    case kAEQuitApplication:
        ObeyCommand(cmd_Quit, nullptr);
        break;
    default:
        break;
    }
}

bool LDocApplication::ObeyCommand(CommandT command, void* ioParam) {
    switch (command) {
    case cmd_New:
        MakeNewDocument();
        return true;
    case cmd_Open:
        ChooseDocument();
        return true;
    case cmd_About:
        ShowAboutBox();
        return true;
    case cmd_Preferences:
        DoPreferences();
        return true;
    default:
        return LApplication::ObeyCommand(command, ioParam);
    }
}

void LDocApplication::FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                        UInt16& outMark, std::string& outName) {
    // These are the commands ObeyCommand handles itself; one added there but not here would get
    // its status from LApplication.
    switch (command) {
    case cmd_New:
    case cmd_Open:
    case cmd_About:
    case cmd_Preferences:
        outEnabled = true;
        outUsesMark = false;
        return;
    default:
        LApplication::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
    }
}

bool LDocApplication::AttemptQuitSelf(SInt32 saveOption) {
    for (LCommander* sub : std::vector<LCommander*>(GetSubCommanders())) {
        // A document closing may close others; only those still here are asked.
        const auto& now = GetSubCommanders();
        // The pointer is looked up before it is used, because the document may already have been
        // destroyed.
        if (std::find(now.begin(), now.end(), sub) == now.end())
            continue;
        // Documents that closed before one refuses stay closed; the base class is reached only
        // when none refused.
        if (auto* doc = dynamic_cast<LDocument*>(sub); doc && !doc->AttemptQuitSelf(saveOption))
            return false;
    }
    return LApplication::AttemptQuitSelf(saveOption);
}
