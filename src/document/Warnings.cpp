/*
 * Puts up a yes-or-no dialog before an edit and turns the answer into permission to go on, while a
 * wish not to be asked again is written back into the preferences.
 */
#include "document/Warnings.h"

#include "app/Prefs.h"
#include "hypertext/Hypertext.h"
#include "platform/PDialog.h"

namespace {

// Asks with the preference flag as the question's switch.
bool AskWithPreference(short dialogID, unsigned char& flag) {
    // The preference is an unsigned char, which cannot bind to Do's bool reference, so it passes
    // through a local and is stored back as 0 or 1.
    bool ask = flag != 0;
    const bool answer = Warnings::Do(dialogID, ask);
    flag = ask ? 1 : 0;
    return answer;
}

} // namespace

bool Warnings::Do(short dialogID, bool& ask) {
    if (!ask)
        return true;
    PDialog dialog(dialogID, nullptr);
    dialog.Show();
    for (;;) {
        const MessageT message = dialog.DoDialog();
        if (message != msg_OK && message != msg_Cancel)
            continue;
        if (dialog.GetCheckbox(kDontAskAgain))
            ask = false;
        return message == msg_OK;
    }
}

bool Warnings::AskToSetDefault(Hypertext* hypertext) {
    Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr;
    if (prefs == nullptr)
        return true;
    return AskWithPreference(kSetDefaultDialog, prefs->mWarnEditingDefault);
}

bool Warnings::AskAboutDuplicateName(const std::string& name, Hypertext* hypertext) {
    Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr;
    // The null test must stay first: it also covers a null hypertext, which FindNodeNamed would
    // otherwise be called on.
    if (prefs == nullptr || hypertext->FindNodeNamed(name) == nullptr)
        return true;
    return AskWithPreference(kDuplicateNameDialog, prefs->mWarnDuplicateName);
}
