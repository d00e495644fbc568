/*
 * Shows the value in an edit field and stores what the user typed there.
 */
#include "app/assistant/StringWizardPanel.h"

#include "app/assistant/Wizard.h"

bool StringWizardPanel::Show() {
    ShowTexts(WizView::stringPanelID, "label");
    const std::string value = GetResult();
    mWindow->SetUTF8EditText(stringPane, value);
    ShowPicture(GetParameter("picture"));
    // The value is passed in because the one-argument Validate tests it without reading a
    // variable.
    mWindow->EnablePane(WizView::kNextButton, mRunner->Validate(value));
    mWindow->SwitchTargetTo(stringPane);
    return true;
}

bool StringWizardPanel::Store() {
    SetVariable(GetParameter("result"), mWindow->GetUTF8EditText(stringPane));
    return true;
}

// The typed text is stored first, since this Validate reads the variable.
bool StringWizardPanel::Finish() { return Store() && mRunner->Validate(); }
