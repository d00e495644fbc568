/*
 * Do runs a modal loop that turns key events and dialog messages into one answer, sharing mDone
 * and mMessage with HandleKeyPress. The help messages open a page and keep the loop going, while a
 * message without a case of its own ends it. The check box is written back to the global
 * preferences on the way out, and that flag decides whether the next Do shows anything.
 */
#include "app/StartupWizard.h"

#include "app/Prefs.h"
#include "app/VersionInfo.h"
#include "foundation/SFile.h"
#include "platform/Browser.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LBroadcaster.h"

#include <cctype>
#include <cstdio>

namespace {

// A native path as the path of a "file://" address.
std::string FileURL(const std::string& path) {
    std::string url = "file://";
    // Taken as unsigned bytes: isalnum must not get a negative value, and %02X must yield just two
    // digits. A space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

bool IsCommandQ(const EventRecord& event) {
    const char key = char(event.message & charCodeMask);
    return (event.modifiers & cmdKey) != 0 && (key == 'q' || key == 'Q');
}

} // namespace

StartupWizard::StartupWizard(LCommander* superCommander, LBroadcaster* broadcaster)
    : PDialog(kDialogID, superCommander) {
    if (broadcaster)
        broadcaster->AddListener(this);
}

MessageT StartupWizard::Do() {
    Prefs* prefs = Prefs::Get();
    if (!prefs || !prefs->mQuillfern5Wizard)
        return 0;
    SetUTF8StaticText(kVersionText, VersionInfo::VersionString());
    Show();
    mDone = false;
    mMessage = msg_Nothing;
    toolbox::Display& display = toolbox::Display::Get();
    while (!mDone) {
        MessageT message = msg_Nothing;
        EventRecord event{};
        // A key typed while the dialog is up is the dialog's event of this turn.
        if (display.HasQueuedEvent(keyDownMask) && display.WaitNextEvent(event, 0) &&
            event.what == keyDown)
            HandleKeyPress(event);
        else
            message = DoDialog();
        // Command-Q sets mDone inside HandleKeyPress while message is still msg_Nothing; without
        // this line the assignment below would overwrite msg_Quit with it.
        if (mDone)
            message = msg_Quit;
        switch (message) {
        // A click on the check box leaves the dialog up; its state is read once, after the loop.
        case msg_DontShow:
        case msg_Nothing:
            break;
        case msg_WhatsNew:
            WhatsNew();
            break;
        case msg_ExperiencedUsers:
            ExperiencedUsers();
            break;
        default:
            mDone = true;
        }
        mMessage = message;
    }
    Hide();
    prefs->mQuillfern5Wizard = GetCheckbox(kDontShowBox) ? 0 : 1;
    return mMessage;
}

bool StartupWizard::HandleKeyPress(const EventRecord& event) {
    if (IsCommandQ(event)) {
        mDone = true;
        mMessage = msg_Quit;
        return true;
    }
    LWindow* dialog = GetDialog();
    return dialog && dialog->HandleKeyPress(event);
}

void StartupWizard::ListenToMessage(MessageT message, void* ioParam) {
    // The base class sees a document opening as a cancel; other messages pass unchanged.
    PDialog::ListenToMessage(message == msg_DocumentOpening ? msg_Cancel : message, ioParam);
}

void StartupWizard::WhatsNew() { OpenHelpPage(kWhatsNewPage); }

void StartupWizard::ExperiencedUsers() { OpenHelpPage(kExperiencedPage); }

bool StartupWizard::OpenHelpPage(const std::string& page) {
    // Slashes become colons, so "elements/a.html" is looked up as "help:elements:a.html".
    std::string colonPath = "help:";
    for (char c : page)
        colonPath += c == '/' ? ':' : c;
    const SFile file = SFile::ResourceFile(colonPath);
    if (!file.IsValid() || !file.Exists() || file.IsDirectory())
        return false;
    return Browser::Launch(FileURL(file.UnixPath()));
}
