#pragma once
// The system's file-saving dialogs: the dialog that asks for a file to save into, and the
// alert that asks whether to save changes before a document closes.

#include "toolbox/framework/MacTypes.h"

#include <string>

class LWindow;
struct EventRecord;

class UNavServicesDialogs {
public:
    // The save-changes alert: its message in static text 100, and its buttons.
    static constexpr ResIDT kSaveChangesAlert = 290;
    static constexpr PaneIDT kMessageText = 100;
    static constexpr PaneIDT kSaveButton = 1;
    static constexpr PaneIDT kCancelButton = 2;
    static constexpr PaneIDT kDontSaveButton = 3;
    static constexpr MessageT kDontSaveMessage = 5;
    // The alert's answers.
    enum : SInt16 { kSave = 1, kCancel = 2, kDontSave = 3 };

    // Asks for the file to save into, proposing the name: false when cancelled. `replacing`
    // tells whether a file of the chosen name exists already.
    static bool AskSaveFile(const std::string& proposedName, OSType fileType, std::string& path,
                            bool& replacing);

    // Asks whether to save the document's changes before it closes (or the program quits).
    static SInt16 AskSaveChanges(const std::string& documentName, const std::string& appName,
                                 bool quitting);

    // The keyboard filter a modal alert runs each event through before the dialog's own
    // handling: true when it took the event, with the item it worked in `itemHit`.
    using ModalFilter = bool (*)(LWindow* dialog, const EventRecord& event, SInt16& itemHit);
    // Installs the filter, answering the one it replaces.
    static ModalFilter SetModalFilter(ModalFilter filter);
    static ModalFilter GetModalFilter();
    // The backend hands each event of a running alert to the installed filter.
    static bool FilterEvent(LWindow* dialog, const EventRecord& event, SInt16& itemHit);
};
