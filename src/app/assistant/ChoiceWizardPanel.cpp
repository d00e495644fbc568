/*
 * Ties the parameters "choice1" to "choice6" and "pic1" to "pic6" to six button panes through one
 * shared index. Show fills the buttons from the parameters, ListenTo follows the selection with a
 * picture, and Store writes the chosen text to the result variable.
 */
#include "app/assistant/ChoiceWizardPanel.h"

#include "app/assistant/Wizard.h"

ChoiceWizardPanel::ChoiceWizardPanel(Wizard* runner, WizView* window)
    : WizardPanel(runner, window) {
    // The pane ids must be consecutive: 140 to 145 give six entries, and index 2 joins "choice3",
    // "pic3" and pane 142.
    for (int i = 0; i <= WizView::choice6ID - WizView::choice1ID; ++i) {
        mChoiceNames.push_back("choice" + std::to_string(i + 1));
        mChoicePanes.push_back(PaneIDT(WizView::choice1ID + i));
        mPictureNames.push_back("pic" + std::to_string(i + 1));
    }
}

std::string ChoiceWizardPanel::ChoiceName(int i) const { return mChoiceNames[Index(i)]; }

std::string ChoiceWizardPanel::PictureName(int i) const { return mPictureNames[Index(i)]; }

PaneIDT ChoiceWizardPanel::ChoicePane(int i) const { return mChoicePanes[Index(i)]; }

bool ChoiceWizardPanel::Show() {
    ShowTexts(WizView::choicePanelID, "label");
    for (int i = 0; i < size(); ++i) {
        const std::string choice = GetParameter(ChoiceName(i));
        mWindow->SetUTF8PaneDescriptor(ChoicePane(i), choice);
        mWindow->ShowPane(ChoicePane(i), !choice.empty());
    }
    // An empty value chooses nothing, not the hidden choices that have no text.
    const std::string value = GetResult();
    if (!value.empty())
        for (int i = 0; i < size(); ++i)
            if (GetParameter(ChoiceName(i)) == value)
                mWindow->SetCtlValue(ChoicePane(i), 1);
    mWindow->Refresh();
    return true;
}

void ChoiceWizardPanel::ListenTo(long id) {
    for (int i = 0; i < size(); ++i)
        if (ChoicePane(i) == id && mWindow->GetCtlValue(id) != 0)
            ShowPicture(GetParameter(PictureName(i)));
}

bool ChoiceWizardPanel::Store() {
    for (int i = 0; i < size(); ++i)
        if (mWindow->GetCtlValue(ChoicePane(i)) != 0) {
            // The choice's text is stored, not its number, which is why Show compares texts to
            // find the button to turn on.
            SetVariable(GetParameter("result"), GetParameter(ChoiceName(i)));
            return true;
        }
    return false;
}
