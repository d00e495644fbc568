/*
 * Runs a property sheet and moves texts between the model and its fields. ShowText remembers what
 * each field held just after it was filled, and ReadText compares against that to tell whether the
 * user changed it. Run drives the modal loop, handing OK to the caller's check and other messages
 * to its listener, while the window's place is restored on construction and recorded on
 * destruction.
 */
#include "actions/SheetDialog.h"

#include "app/Prefs.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Props.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/ColorMenus.h"
#include "views/QueryPane.h"

namespace {

// The sheets hold query panes, which the framework must know before the window is built.
short WithSheetPanes(short dialogID) {
    QueryPane::RegisterClass();
    return dialogID;
}

} // namespace

// The base constructor builds the window, so the panes are registered while its argument is being
// worked out; the constructor body would be too late.
SheetDialog::SheetDialog(short dialogID, Hypertext* hypertext)
    : PDialog(WithSheetPanes(dialogID), LCommander::GetDefaultCommander()), mHypertext(hypertext) {
    RestorePosition(*this, hypertext);
}

SheetDialog::~SheetDialog() {
    // The colour controls were built on this dialog, so they are released while it is still whole.
    mColors[0].reset();
    mColors[1].reset();
    RecordPosition(*this, mHypertext);
}

void SheetDialog::RestorePosition(PDialog& dialog, Hypertext* hypertext) {
    // Without a document or its preferences, the dialog stays where it opened.
    if (Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr)
        dialog.SetWindowPosition(prefs->mRenameWindowX, prefs->mRenameWindowY);
}

void SheetDialog::RecordPosition(const PDialog& dialog, Hypertext* hypertext) {
    if (Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr)
        dialog.RecordWindowPosition(prefs->mRenameWindowX, prefs->mRenameWindowY);
}

void SheetDialog::ShowText(long pane, const std::string& text, bool convert) {
    // The model's UTF-8 goes to the field whole; other text is the platform's.
    if (convert)
        SetUTF8EditText(pane, text);
    else
        SetEditText(pane, text);
    // The field is read back because it may not hold all it was given. If a 300-character text is
    // cut to 255, those 255 are kept for comparison: left alone, the field gives back all 300;
    // edited, it gives only what it now holds.
    mShown[pane] = Shown{Field(pane, convert), text, convert};
}

std::string SheetDialog::Field(long pane, bool utf8) const {
    return utf8 ? GetUTF8EditText(pane) : GetEditText(pane);
}

std::string SheetDialog::ReadText(long pane) const {
    const auto shown = mShown.find(pane);
    // A field that was never filled through ShowText has nothing to compare with and is read as
    // UTF-8.
    if (shown == mShown.end())
        return GetUTF8EditText(pane);
    const std::string field = Field(pane, shown->second.convert);
    // An unchanged field gives back the whole text it was shown, even one it had to cut.
    return field == shown->second.field ? shown->second.text : field;
}

void SheetDialog::ShowIn(PDialog& dialog, long pane, const std::string& text) {
    if (auto* sheet = dynamic_cast<SheetDialog*>(&dialog)) {
        const auto shown = sheet->mShown.find(pane);
        // A field shown before keeps its conversion, so that ReadText goes on reading it in the
        // same form; a new one is converted.
        sheet->ShowText(pane, text, shown == sheet->mShown.end() || shown->second.convert);
    } else {
        dialog.SetUTF8EditText(pane, text);
    }
}

bool SheetDialog::Run(const std::function<bool()>& accept,
                      const std::function<void(MessageT)>& hear) {
    Show();
    for (;;) {
        const MessageT message = DoDialog();
        // Only OK reaches the check. When it refuses, the loop goes on with the dialog open, which
        // gives the check a chance to call Reject on the wrong field.
        if (message == msg_OK) {
            if (accept())
                return true;
        } else if (message == msg_Cancel) {
            return false;
        } else if (message != msg_Nothing) {
            hear(message);
        }
    }
}

void SheetDialog::Reject(long pane) {
    SelectAll(pane);
    SwitchTargetTo(pane);
}

void SheetDialog::FillSortMenu(long pane, const std::string& attribute) {
    auto* popup = Get<LPopupButton>(pane);
    if (popup == nullptr)
        return;
    auto menu = SMenu::Create(static_cast<LMenuController*>(popup));
    if (Props* props = mHypertext ? mHypertext->Attributes() : nullptr)
        props->BuildMenu(menu.get(), false);
    // Without a document or attributes the menu is empty; it needs one item for the text set
    // below.
    if (menu->GetCount() == 0)
        menu->Add(kDontSort, 0);
    // The first item always reads "don't sort", whatever the attribute menu put there, because
    // SortChoice recognises no sort by this text.
    menu->SetText(1, kDontSort);
    SelectUTF8PopupButtonChoice(pane, attribute);
}

std::string SheetDialog::SortChoice(long pane) const {
    const std::string choice = GetUTF8PopupButtonChoice(pane);
    return choice == kDontSort ? std::string() : choice;
}

ColorMenus& SheetDialog::BindColors(int slot, long colourPane, long modifierPane, long swatchPane) {
    std::unique_ptr<ColorMenus>& bound = mColors[slot != 0 ? 1 : 0];
    // The old set must go first. Assigning alone would build the new one while the old was still
    // bound, and the two would briefly share the dialog.
    bound.reset();
    bound = std::make_unique<ColorMenus>(*this, mHypertext, colourPane, modifierPane, swatchPane);
    return *bound;
}

// Null until BindColors has filled the slot; any slot number but 0 means the second.
ColorMenus* SheetDialog::Colors(int slot) const { return mColors[slot != 0 ? 1 : 0].get(); }
