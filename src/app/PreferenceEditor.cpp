/*
 * Runs a modal dialog over a clone of the edited preferences and shows one pane of controls at a
 * time. The panes are built on the clone, so their edits stay apart from the edited object until
 * Inscribe copies them over. Edit installs the panes and loops over the dialog's messages: a pane
 * switch inscribes first, OK inscribes and then stores the passwords, and Cancel assigns back a
 * snapshot taken before the loop. Broadcasts from the panes arrive separately in ListenToMessage,
 * which is muted while SetupPane fills the controls.
 */
#include "app/PreferenceEditor.h"

#include "app/Config.h"
#include "app/PreferenceItem.h"
#include "app/PreferencePane.h"
#include "app/Prefs.h"
#include "platform/Browser.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LWindow.h"

#include <algorithm>
#include <iterator>

namespace {

// The selector's entries: the first five as the dialog has always had them, then the panes
// that no entry reached before.
constexpr int kPaneOfEntry[] = {0, 1, 3, 6, 11, 2, 4, 5, 7, 8, 9, 10};

const char* const kGlobalTitle = "Wisp Preferences (for new documents)";

// The number of entries the selector offers.
SInt32 EntryCount(const LControl& selector) {
    if (auto* popup = dynamic_cast<const LPopupButton*>(&selector))
        return popup->GetMenuItemCount();
    return selector.GetMaxValue();
}

// The panes lose their views with the dialog, however its run ends.
class StForgetViews {
public:
    explicit StForgetViews(const std::vector<std::unique_ptr<PreferencePane>>& panes)
        : mPanes(panes) {}
    ~StForgetViews() {
        for (const auto& pane : mPanes)
            pane->Forget();
    }

private:
    // A reference, not a copy, so the vector must outlive the guard.
    const std::vector<std::unique_ptr<PreferencePane>>& mPanes;
};

} // namespace

PreferenceEditor::PreferenceEditor(LCommander* owner, Prefs& edited, bool reader)
    : mOwner(owner), mEdited(edited), mWorking(edited.Clone()), mReader(reader) {
    // A reader's vector holds one pane, number 7 at index 0, so a pane's number is not its index.
    // PaneNumbered searches by number for that reason.
    if (mReader)
        mPanes.push_back(std::make_unique<PreferencePane>(kReaderPane, *mWorking));
    else
        for (int number = 0; number < kPaneCount; ++number)
            mPanes.push_back(std::make_unique<PreferencePane>(number, *mWorking));
}

// The panes go first: their items belong to the working copy.
PreferenceEditor::~PreferenceEditor() {
    mPanes.clear();
    mWorking.reset();
}

// Entry 4 shows pane 11 and entry 5 shows pane 2; entry 12 is past the table and gives -1.
int PreferenceEditor::PaneOfEntry(int entry) {
    if (entry < 0 || entry >= int(std::size(kPaneOfEntry)))
        return -1;
    return kPaneOfEntry[entry];
}

bool PreferenceEditor::Edit(bool application) {
    // The application flag decides the dialog before mReader does, while the set of panes was
    // fixed by mReader in the constructor.
    const ResIDT id = application ? kApplicationDialog : mReader ? kReaderDialog : kDocumentDialog;
    PDialog dialog(id, mOwner);
    LWindow* window = dialog.GetDialog();
    const bool global = mEdited.IsGlobalPreferences();
    if (global)
        window->SetDescriptor(kGlobalTitle);

    auto* selector = dynamic_cast<LControl*>(window->FindPaneByID(kSelector));
    if (selector == nullptr)
        Throw_(err_NilPointer, "The preferences dialog has no pane selector.");
    LView* area = dynamic_cast<LView*>(window->FindPaneByID(kPaneArea));
    if (area == nullptr)
        area = window;

    // What Cancel puts back, whatever the changes of pane inscribed meanwhile.
    const std::unique_ptr<Prefs> before = mEdited.Clone();
    // Declared after the dialog, so it is destroyed before it: the panes drop their views while
    // the dialog still exists, also when an exception leaves this function.
    StForgetViews forget(mPanes);
    // Every pane is installed hidden, and Install later shows the one that is wanted.
    for (const auto& pane : mPanes) {
        pane->InstallIn(area, window, &dialog);
        pane->AddListener(this);
        pane->BeGlobalPreferencesPanel(global);
        pane->Hide();
    }

    if (mReader) {
        // Goes round InstallPane, so the pane entry remembered in the working copy stays as it
        // was.
        Install(mPanes.front().get());
        selector->SetValue(1);
    } else {
        // The remembered number is a selector entry counted from 0, and one beyond this dialog's
        // selector falls back to the first. The control counts from 1: entry 4 sets the value 5
        // and shows pane 11.
        if (mWorking->mPreferencePane < 0 || mWorking->mPreferencePane >= EntryCount(*selector))
            mWorking->mPreferencePane = 0;
        selector->SetValue(mWorking->mPreferencePane + 1);
        InstallPane(mWorking->mPreferencePane);
    }

    dialog.Show();
    bool confirmed = false;
    for (bool done = false; !done;) {
        switch (dialog.DoDialog()) {
        case msg_OK:
            // The order matters: KeepSecrets walks the edited object's items, which hold the new
            // passwords only after Inscribe.
            Inscribe();
            KeepSecrets();
            confirmed = done = true;
            break;
        case msg_Cancel:
            mEdited = *before;
            done = true;
            break;
        case kSelector:
            if (!mReader)
                InstallPane(selector->GetValue() - 1);
            break;
        default:
            break;
        }
    }
    // Without this reset a second Edit that starts on the same pane would return early from
    // InstallPane and leave it hidden.
    mInstalled = nullptr;
    mInstalledNumber = -1;
    return confirmed;
}

void PreferenceEditor::Inscribe() { mEdited = *mWorking; }

Hypertext* PreferenceEditor::GetHypertext() const { return mWorking->GetHypertext(); }

void PreferenceEditor::InstallPane(int entry) {
    const int number = PaneOfEntry(entry);
    if (number < 0)
        Throw_(err_NilPointer, "The preferences selector has no such entry.");
    if (number == mInstalledNumber)
        return;
    PreferencePane* pane = PaneNumbered(number);
    if (pane == nullptr)
        Throw_(err_NilPointer, "The preferences dialog has no such pane.");
    // Skipped for the first pane, so opening the dialog alone inscribes nothing.
    if (mInstalled != nullptr) {
        Inscribe();
        mInstalled->Hide();
        mInstalled = nullptr;
    }
    // Set after Inscribe, so the edited object learns of the new entry at the next switch or at
    // OK.
    mWorking->mPreferencePane = SInt16(entry);
    Install(pane);
}

void PreferenceEditor::Install(PreferencePane* pane) {
    mInstalled = pane;
    mInstalledNumber = pane->GetNumber();
    // The controls are filled before the pane becomes visible.
    SetupPane();
    pane->Show();
}

PreferencePane* PreferenceEditor::PaneNumbered(int number) const {
    for (const auto& pane : mPanes)
        if (pane->GetNumber() == number)
            return pane.get();
    return nullptr;
}

// The controls' own broadcasts while they are set are no edits.
void PreferenceEditor::SetupPane() {
    if (mInstalled == nullptr)
        return;
    mListening = false;
    mInstalled->ForHypertext(mWorking->GetHypertext());
    mInstalled->Setup();
    mListening = true;
}

void PreferenceEditor::ListenToMessage(MessageT message, void*) {
    if (!mListening || message == msg_BroadcasterDied)
        return;
    if (mInstalled != nullptr)
        mInstalled->Respond(message);
    switch (message) {
    case kRestorePing:
        // Changes the working copy behind the controls, so the pane has to be set up again to show
        // it.
        mWorking->RestorePing();
        SetupPane();
        break;
    case PreferencePane::kCheckMail:
        SetupPane();
        break;
    case PreferencePane::kHomePage: {
        const Config config;
        if (!config.SimplenoteHomePage.empty())
            Browser::Launch(config.SimplenoteHomePage);
        break;
    }
    default:
        break;
    }
}

void PreferenceEditor::KeepSecrets() const {
    for (const auto& item : mEdited.Items())
        if (auto* secret = dynamic_cast<PreferenceSecretItem*>(item.get()))
            secret->Keep();
}
