/*
 * Finds sub-panes of a host by id and applies one operation to them. Lookups go through GetPane,
 * and Get adds a dynamic_cast, so a missing host, an unknown id and a pane of the wrong kind all
 * end as a null pointer that the operation tests. Text is cut to the pane limit before it is set
 * or compared. Pop-up choices are read through an SMenu made for the call from the pane's
 * LMenuController, and set on the controller itself.
 */
#include "platform/EPane.h"

#include "foundation/PString.h"
#include "foundation/UTF8Text.h"
#include "foundation/UnicodeString.h"
#include "platform/CURLPushButton.h"
#include "platform/PColor.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LPopupButton.h"

#include <limits>

namespace {

// What a pane takes: at most 255 characters, of Mac Roman or of UTF-8.
std::string PaneText(const std::string& text) { return PString(text).c_str(); }
std::string UTF8PaneText(const std::string& text) { return UTF8Text::Prefix(text, 255); }

// An id outside the range of PaneIDT becomes PaneIDT_Undefined, since a plain cast could wrap it
// onto the id of another pane.
PaneIDT PaneID(long id) {
    if (id < std::numeric_limits<PaneIDT>::min() || id > std::numeric_limits<PaneIDT>::max())
        return PaneIDT_Undefined;
    return PaneIDT(id);
}

} // namespace

LPane* EPane::GetPane(long id) const {
    return mHost != nullptr ? mHost->FindPaneByID(PaneID(id)) : nullptr;
}

LPopupButton* EPane::GetPopupButton(long id) const { return Get<LPopupButton>(id); }

LControl* EPane::GetControl(long id) const { return Get<LControl>(id); }

// Takes a counted Pascal string. Null leaves the descriptor alone, whereas an empty string is
// passed on and set.
void EPane::SetPaneDescriptor(long id, const unsigned char* text) {
    if (text != nullptr)
        SetPaneDescriptor(id, std::string(PString(text).c_str()));
}

void EPane::SetPaneDescriptor(long id, const std::string& text) {
    if (LPane* pane = GetPane(id))
        pane->SetDescriptor(PaneText(text));
}

void EPane::SetEditText(long id, const std::string& text) {
    auto* field = Get<LEditText>(id);
    // The cut text is what gets compared. A text of 300 characters leaves 255 in the field, and
    // comparing the full 300 would find a difference on every call.
    const std::string cut = PaneText(text);
    if (field != nullptr && field->GetText() != cut)
        field->SetText(cut);
}

void EPane::SetEditText(long id, const UnicodeString& text) { SetUTF8EditText(id, text.UTF8()); }

void EPane::SetUTF8EditText(long id, const std::string& text) {
    auto* field = Get<LEditText>(id);
    // Cut before comparing, as in SetEditText, but with the UTF-8 limit and the UTF-8 accessors of
    // the field.
    const std::string cut = UTF8PaneText(text);
    if (field != nullptr && field->GetUTF8Text() != cut)
        field->SetUTF8Text(cut);
}

std::string EPane::GetUTF8EditText(long id) const {
    auto* field = Get<LEditText>(id);
    return field != nullptr ? field->GetUTF8Text() : std::string();
}

void EPane::SetUTF8StaticText(long id, const std::string& text) const {
    if (auto* label = Get<LStaticText>(id))
        label->SetUTF8Descriptor(UTF8PaneText(text));
}

std::string EPane::GetUTF8StaticText(long id) const {
    auto* label = Get<LStaticText>(id);
    // Reading applies the same cut as SetUTF8StaticText, so a caller never gets more than it could
    // have set.
    return label != nullptr ? UTF8PaneText(label->GetUTF8Descriptor()) : std::string();
}

void EPane::SetUTF8PaneDescriptor(long id, const std::string& text) {
    if (LPane* pane = GetPane(id))
        pane->SetUTF8Descriptor(UTF8PaneText(text));
}

void EPane::SetEditText(long id, int number) { SetEditText(id, std::to_string(number)); }

void EPane::SetCheckbox(long id, bool on) { SetCtlValue(id, on ? 1 : 0); }

std::string EPane::GetEditText(long id) const {
    auto* field = Get<LEditText>(id);
    return field != nullptr ? field->GetText() : std::string();
}

void EPane::SetStaticText(long id, const std::string& text) const {
    if (auto* label = Get<LStaticText>(id))
        label->SetDescriptor(PaneText(text));
}

std::string EPane::GetStaticText(long id) const {
    auto* label = Get<LStaticText>(id);
    return label != nullptr ? PaneText(label->GetDescriptor()) : std::string();
}

// Any value but 0 counts as on, so a control at 2 answers true just as one at 1 does.
bool EPane::GetCheckbox(long id) const { return GetCtlValue(id) != 0; }

int EPane::GetCurrentMenuItem(long id) const {
    // Asking for the menu controller rather than for LPopupButton lets any pane that controls a
    // menu answer.
    auto* controller = Get<LMenuController>(id);
    if (controller == nullptr)
        return 0;
    return SMenu::Create(controller)->GetCurrentItem();
}

std::string EPane::GetPopupButtonChoice(long id) const {
    auto* controller = Get<LMenuController>(id);
    if (controller == nullptr)
        return {};
    auto menu = SMenu::Create(controller);
    return menu->GetString(menu->GetCurrentItem());
}

std::string EPane::GetUTF8PopupButtonChoice(long id) const {
    auto* controller = Get<LMenuController>(id);
    if (controller == nullptr)
        return {};
    auto menu = SMenu::Create(controller);
    return menu->GetUTF8String(menu->GetCurrentItem());
}

void EPane::SelectPopupButtonChoice(long id, const std::string& text) {
    SelectChoice(id, text, false);
}

void EPane::SelectUTF8PopupButtonChoice(long id, const std::string& text) {
    SelectChoice(id, text, true);
}

// Both text forms end here. The flag picks the encoding in which items are read, and it must match
// the encoding of the text or accented characters will not compare equal.
void EPane::SelectChoice(long id, const std::string& text, bool utf8) {
    auto* controller = Get<LMenuController>(id);
    if (controller == nullptr)
        return;
    auto menu = SMenu::Create(controller);
    int chosen = 0;
    // Items count from 1, which leaves 0 free to mean not found. The first match ends the loop:
    // with items A, B, B the text B selects item 2.
    for (int i = 1; i <= menu->GetCount() && chosen == 0; ++i) {
        const std::string item = utf8 ? menu->GetUTF8String(i) : menu->GetString(i);
        // An item whose own title is empty also matches the empty text, through the plain
        // comparison.
        if (item == text || (text.empty() && item == " "))
            chosen = i;
    }
    controller->SetCurrentMenuItem(SInt16(chosen != 0 ? chosen : 1));
}

void EPane::SelectPopupButtonChoice(long id, int item) {
    auto* controller = Get<LMenuController>(id);
    // Unlike the text form, a number out of range changes nothing: with 5 items, 0 and 6 are both
    // ignored. The test comes before the narrowing to SInt16, so a large number cannot wrap onto a
    // valid item.
    if (controller != nullptr && item >= 1 && item <= controller->GetMenuItemCount())
        controller->SetCurrentMenuItem(SInt16(item));
}

void EPane::SetCtlValue(long id, int value) {
    if (LControl* control = GetControl(id))
        control->SetValue(value);
}

int EPane::GetCtlValue(long id) const {
    LControl* control = GetControl(id);
    // The 0 for a missing control looks the same as a control whose value is 0; use GetControl to
    // tell them apart.
    return control != nullptr ? control->GetValue() : 0;
}

// Works through GetControl, so a pane that is not an LControl stays as it was; EnablePane has the
// same limit.
void EPane::Enable(long id, bool on) {
    if (LControl* control = GetControl(id)) {
        if (on)
            control->Enable();
        else
            control->Disable();
    }
}

void EPane::EnablePane(long id, bool on) { Enable(id, on); }

void EPane::SetTitle(long id, const std::string& text) const {
    if (LControl* control = GetControl(id))
        control->SetDescriptor(PaneText(text));
}

void EPane::SetCURLPane(long id, const std::string& title, const std::string& url) {
    if (auto* button = Get<CURLPushButton>(id)) {
        button->SetURL(PaneText(url));
        button->SetDescriptor(PaneText(title));
    }
}

void EPane::BeTransparent(long id) {
    LControl* control = GetControl(id);
    if (control == nullptr)
        return;
    ControlFontStyleRec style;
    // The flags say which members of the record count, so the members left unset here are not
    // used. The colours are read from the port at the time of this call.
    style.flags = kControlUseForeColorMask | kControlUseBackColorMask;
    style.foreColor = PColor::GetForeground().GetRGBColor();
    style.backColor = PColor::GetBackground().GetRGBColor();
    control->SetFontStyle(style);
}

void EPane::ShowPane(long id, bool on) {
    if (LPane* pane = GetPane(id))
        pane->SetVisible(on);
}

void EPane::SelectAll(long id) {
    if (auto* field = Get<LEditText>(id))
        field->SelectAll();
}

void EPane::LatentSub(long id) {
    auto* sub = Get<LCommander>(id);
    // The host is held as a plain LPane, so it has to prove itself a commander too; with either
    // one missing nothing changes.
    auto* commander = dynamic_cast<LCommander*>(mHost);
    if (sub != nullptr && commander != nullptr)
        commander->SetLatentSub(sub);
}

void EPane::SwitchTargetTo(long id) {
    if (auto* commander = Get<LCommander>(id))
        LCommander::SwitchTarget(commander);
}

void EPane::Redraw(long id) {
    if (LPane* pane = GetPane(id))
        pane->Refresh();
}

bool EPane::ListenToControl(long id) {
    LControl* control = GetControl(id);
    // EPane is not itself a listener. This cast across the object succeeds when the concrete class
    // derives from both EPane and LListener, and otherwise the answer is false even though the
    // control exists.
    auto* listener = dynamic_cast<LListener*>(this);
    if (control == nullptr || listener == nullptr)
        return false;
    control->AddListener(listener);
    return true;
}
