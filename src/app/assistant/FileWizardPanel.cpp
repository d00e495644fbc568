/*
 * Shows the chosen folder's path and lets the user go on once it names something that exists.
 */
#include "app/assistant/FileWizardPanel.h"

#include "app/assistant/Wizard.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"

bool FileWizardPanel::Show() {
    ShowTexts(WizView::filePanelID, "label");
    mWindow->SetFolderPath(GetResult());
    ShowPicture(GetParameter("picture"));
    return true;
}

void FileWizardPanel::EnableNextButton(long id, bool) {
    const std::string path = GetResult();
    WizardPanel::EnableNextButton(
        id, !path.empty() && SFile(UnicodeString::MacRomanFromUTF8(path)).Exists());
}

bool FileWizardPanel::Store() {
    // The path shown in the window becomes the value.
    SetVariable(GetParameter("result"), mWindow->GetFolderPath());
    return true;
}

// Store must run first, because Validate reads the variable it sets.
bool FileWizardPanel::Finish() { return Store() && mRunner->Validate(); }
