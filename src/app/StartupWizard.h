#pragma once
// The start screen of the full edition: a modal dialog from which the user starts a new
// document, the tutorial, a chosen document or the last one, or reads two pages of the help
// book. A check box switches it off for later starts.

#include "platform/PDialog.h"

#include <string>

class LBroadcaster;

class StartupWizard : public PDialog {
public:
    static constexpr short kDialogID = 254;
    static constexpr PaneIDT kDontShowBox = 200;
    static constexpr PaneIDT kVersionText = 401;
    // What the dialog answers.
    static constexpr MessageT msg_NewDocument = 100;
    static constexpr MessageT msg_Tutorial = 101;
    static constexpr MessageT msg_OpenDocument = 103;
    static constexpr MessageT msg_OpenLastDocument = 104;
    static constexpr MessageT msg_Quit = 1;
    static constexpr MessageT msg_DontShow = 200;
    static constexpr MessageT msg_WhatsNew = 500;
    static constexpr MessageT msg_ExperiencedUsers = 501;
    // Broadcast by the application when a document is about to open.
    static constexpr MessageT msg_DocumentOpening = 4040;
    // The help book's pages, inside its folder.
    static constexpr const char* kWhatsNewPage = "elements/WhatsNewinQuillfern5.html";
    static constexpr const char* kExperiencedPage = "elements/TipsForExperiencedSorrel.html";

    // Listens to the broadcaster, when one is given (the application).
    StartupWizard(LCommander* superCommander, LBroadcaster* broadcaster);
    ~StartupWizard() override = default;

    // Runs the dialog until a button ends it; answers its message, or 0 at once when the
    // start screen is switched off.
    virtual MessageT Do();
    // Command-Q ends the dialog with message 1; other keys go to the dialog window.
    virtual bool HandleKeyPress(const EventRecord& event);
    virtual void ExperiencedUsers();
    virtual void WhatsNew();
    void ListenToMessage(MessageT message, void* ioParam) override;

    // Opens the page of the help book (the folder "help" of the program's resources); a
    // page that is not there opens nothing. Answers whether it was opened.
    static bool OpenHelpPage(const std::string& page);

private:
    bool mDone = false;
    MessageT mMessage = msg_Nothing;
};
