/*
 * Drives one page of the preferences dialog: it builds the view, fills its controls from the bound
 * items and passes control messages back to those items. The constructor hands the pane to the
 * preferences to collect its items, InstallIn creates the view, and Setup then loads the controls;
 * Respond has the items read a changed control. Show, Hide, Setup and Respond do nothing while
 * mView is null, as it is before InstallIn and after Forget.
 */
#include "app/PreferencePane.h"

#include "app/Config.h"
#include "app/Helpers.h"
#include "app/PreferenceItem.h"
#include "app/Prefs.h"
#include "platform/UReanimator.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LView.h"

PreferencePane::PreferencePane(int number, Prefs& prefs)
    : mViewID(ResIDT(kFirstView + number)), mNumber(number) {
    prefs.ForPane(this, number);
}

PreferencePane::~PreferencePane() = default;

bool PreferencePane::InstallIn(LView* superView, LCommander* commander, LListener* listener) {
    mView = UReanimator::CreateView(mViewID, superView, commander);
    if (mView == nullptr)
        return false;
    AddListener(listener);
    mInstalled = true;
    return true;
}

void PreferencePane::AddListener(LListener* listener) {
    if (listener != nullptr)
        UReanimator::LinkListenerToBroadcasters(listener, mView);
}

void PreferencePane::Show() {
    if (mView != nullptr)
        mView->Show();
}

void PreferencePane::Hide() {
    if (mView != nullptr)
        mView->Hide();
}

// Drops the pointer without deleting the view, which the dialog owns; the items stay bound, so
// InstallIn can build a view again.
void PreferencePane::Forget() {
    mView = nullptr;
    mInstalled = false;
}

void PreferencePane::AddPreference(PreferenceItem* item) {
    if (item != nullptr)
        mItems.push_back(item);
}

void PreferencePane::BeGlobalPreferencesPanel(bool global) {
    if (global || mView == nullptr)
        return;
    if (LPane* autoOpen = mView->FindPaneByID(kAutoOpen))
        autoOpen->Disable();
}

void PreferencePane::Setup() {
    if (mView == nullptr)
        return;
    // View 505 belongs to pane 5. The menus must be filled before the items are set, because
    // filling deletes the entries an item would have selected.
    if (mViewID == kFirstView + 5)
        FillWithHelpers(kTextHelper);
    if (mNumber == 4)
        FillWithHelpers(kHTMLHelper);
    for (PreferenceItem* item : mItems) {
        item->ForHypertext(mHypertext);
        item->Set(mView);
    }
    // Runs after the loop because it reads the mail check box that an item has just set.
    if (mViewID == kFirstView + 10)
        EnableMailControls();
    if (mViewID == kFirstView + 11)
        EnableHomePage();
}

void PreferencePane::Respond(long message) {
    if (mView == nullptr)
        return;
    // The loop goes on after a match, since several items may share a control ID.
    for (PreferenceItem* item : mItems)
        if (item->GetControlID() == message)
            item->Get(mView);
}

// The helper applications' names, the choice kept by its number.
void PreferencePane::FillWithHelpers(PaneIDT popupID) {
    auto* popup = dynamic_cast<LPopupButton*>(mView->FindPaneByID(popupID));
    if (popup == nullptr)
        return;
    // Read before the menu is emptied. Menu items count from 1, so 0, or a number past the new
    // list such as 5 of 3, is not restored.
    const SInt16 chosen = popup->GetCurrentMenuItem();
    popup->DeleteAllMenuItems();
    const Helpers helpers = Helpers::ForHTML();
    for (int i = 0; i < helpers.GetCount(); ++i)
        popup->AppendMenu(helpers.GetName(i)); // Mac Roman, as the list holds them
    if (chosen > 0 && chosen <= popup->GetMenuItemCount())
        popup->SetCurrentMenuItem(chosen);
}

void PreferencePane::EnableMailControls() {
    auto* check = dynamic_cast<LControl*>(mView->FindPaneByID(kCheckMail));
    // A missing check box counts as off, which disables the mail fields.
    const bool on = check != nullptr && check->GetValue() != 0;
    for (PaneIDT id : kMailControls)
        if (LPane* control = mView->FindPaneByID(id)) {
            if (on)
                control->Enable();
            else
                control->Disable();
        }
}

// The home page button works while the configuration names a page.
void PreferencePane::EnableHomePage() {
    const bool known = !Config().SimplenoteHomePage.empty();
    mView->ForEachPane([known](LPane& pane) {
        auto* button = dynamic_cast<LControl*>(&pane);
        if (button == nullptr || button->GetValueMessage() != kHomePage)
            return;
        if (known)
            button->Enable();
        else
            button->Disable();
    });
}
