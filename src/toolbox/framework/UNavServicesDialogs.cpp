/*
 * Asks the user where to save and whether to save, and keeps the one keyboard filter for running
 * alerts. AskSaveFile leaves the choice to the display, while AskSaveChanges runs its own loop
 * over a StDialogHandler. The filter is shared by the whole program, so whoever sets one should
 * put back the one SetModalFilter answers.
 */
#include "toolbox/framework/UNavServicesDialogs.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/StDialogHandler.h"

#include <sys/stat.h>

namespace {

UNavServicesDialogs::ModalFilter sModalFilter = nullptr;

std::string Substitute(std::string text, const std::string& key, const std::string& value) {
    // Replaces the first occurrence only; a text without the key comes back as it was.
    if (const auto at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), value);
    return text;
}

} // namespace

bool UNavServicesDialogs::AskSaveFile(const std::string& proposedName, OSType fileType,
                                      std::string& path, bool& replacing) {
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::SaveFile;
    request.proposedName = proposedName;
    request.fileType = fileType;
    const auto chosen = toolbox::Display::Get().AskFile(request);
    // On cancel the caller's path and replacing are left untouched.
    if (!chosen || chosen->empty())
        return false;
    path = *chosen;
    struct stat info {};
    // lstat looks at a symbolic link itself, so a link whose target is missing still counts as an
    // existing file.
    replacing = ::lstat(path.c_str(), &info) == 0;
    return true;
}

SInt16 UNavServicesDialogs::AskSaveChanges(const std::string& documentName,
                                           const std::string& appName, bool quitting) {
    StDialogHandler alert(kSaveChangesAlert, nullptr);
    LWindow* dialog = alert.GetDialog();
    if (LPane* text = dialog->FindPaneByID(kMessageText)) {
        std::string message =
            quitting ? "^1 is quitting. Do you want to save the changes you made in the "
                       "document \"^0\"?"
                     : "Do you want to save the changes you made in the document \"^0\"?";
        text->SetDescriptor(Substitute(Substitute(message, "^0", documentName), "^1", appName));
    }
    dialog->Show();
    // Messages other than the three answers keep the alert up. Returning destroys the handler, and
    // the dialog with it.
    for (;;) {
        switch (alert.DoDialog()) {
        case msg_OK:
            return kSave;
        case msg_Cancel:
            return kCancel;
        case kDontSaveMessage:
            return kDontSave;
        default:
            break;
        }
    }
}

UNavServicesDialogs::ModalFilter UNavServicesDialogs::SetModalFilter(ModalFilter filter) {
    const ModalFilter previous = sModalFilter;
    sModalFilter = filter;
    return previous;
}

UNavServicesDialogs::ModalFilter UNavServicesDialogs::GetModalFilter() { return sModalFilter; }

bool UNavServicesDialogs::FilterEvent(LWindow* dialog, const EventRecord& event, SInt16& itemHit) {
    return sModalFilter != nullptr && sModalFilter(dialog, event, itemHit);
}
