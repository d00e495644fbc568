#pragma once
// The application object of a program that has documents: it answers the system's events
// to open the application, open documents and quit, and the new, open, about and
// preferences commands, through operations the program fills in.

#include "toolbox/framework/LApplication.h"

class LDocument;
struct AppleEvent;
struct FSSpec;

constexpr CommandT cmd_Preferences = 27;

class LDocApplication : public LApplication {
public:
    LDocApplication() = default;
    ~LDocApplication() override = default;

    // Waiting system events come before the display's.
    void ProcessNextEvent() override;
    virtual void HandleAppleEvent(const AppleEvent& event);

    bool ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark, UInt16& outMark,
                           std::string& outName) override;

    // Every document is asked to close, in turn; one that stays open stops the quit.
    bool AttemptQuitSelf(SInt32 saveOption) override;

    // The new document, or none.
    virtual LDocument* MakeNewDocument() { return nullptr; }
    // One file of an open-documents event.
    virtual void OpenDocument(FSSpec* /*spec*/) {}
    virtual void ChooseDocument() {}
    virtual void ShowAboutBox() {}
    virtual void DoPreferences() {}

protected:
    // The events waiting as the program starts, in order; with none, the open-application
    // event, which StartUp answers. Then StartUpEventsHandled.
    void HandleStartUpEvents() override;
    virtual void StartUpEventsHandled() {}
    // Every waiting system event, oldest first.
    void HandlePendingAppleEvents();
};
