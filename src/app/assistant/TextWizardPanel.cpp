/*
 * Shows a panel with nothing to store, and borrows the same panel view for progress messages.
 */
#include "app/assistant/TextWizardPanel.h"

#include "app/assistant/Wizard.h"
#include "platform/CURLPushButton.h"

bool TextWizardPanel::Show() {
    ShowTexts(WizView::textPanelID, "text");
    // The address is set only if the view has such a button; the label is set by pane id.
    if (auto* button = mWindow->Get<CURLPushButton>(urlPane))
        button->SetURL(GetParameter("url"));
    mWindow->SetUTF8PaneDescriptor(urlPane, GetParameter("urlLabel"));
    ShowPicture(GetParameter("picture"));
    return true;
}

bool TextWizardPanel::Splash(const std::string& message) {
    // This replaces the panel now installed, so its controls, with anything typed in them, are
    // gone.
    mWindow->Install(WizView::textPanelID);
    mWindow->SetUTF8StaticText(WizView::titleID, message);
    mWindow->SetUTF8StaticText(WizView::textID, std::string());
    mWindow->SetUTF8StaticText(WizView::detailID, std::string());
    ClearPicture();
    // Seen now, while the task that shows it goes on.
    mWindow->UpdatePort();
    mWindow->FlushPortBuffer();
    return true;
}

bool TextWizardPanel::Finish() { return mRunner->Validate(); }
