#include "toolbox/framework/LInPlaceEditField.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LInPlaceHostView.h"

LInPlaceEditField* LInPlaceEditField::sOpen = nullptr;

LInPlaceEditField::LInPlaceEditField(PaneIDT paneID, Rect frame, LCommander* superCommander,
                                     LInPlaceHostView* host, const std::string& text,
                                     SInt16 maxChars)
    : LEditText(paneID, frame, superCommander, {}, maxChars), mHost(host) {
    SetUTF8Text(text);
    SelectAll();
    sOpen = this;
}

LInPlaceEditField::~LInPlaceEditField() {
    if (sOpen == this)
        sOpen = nullptr;
}

void LInPlaceEditField::PressedOn(const LPane* pane) {
    if (sOpen != nullptr && pane != sOpen)
        sOpen->StopEditing();
}

void LInPlaceEditField::StopEditing() {
    if (mEnded)
        return;
    mEnded = true;
    if (sOpen == this)
        sOpen = nullptr;
    // The keys go back to the commander the field took them from, unless another one is
    // taking them now.
    if (IsTarget() && !mLosingTarget)
        SwitchTarget(GetSuperCommander());
    if (mHost != nullptr)
        mHost->EditFieldDone(this);
}

void LInPlaceEditField::DontBeTarget() {
    // Another commander took the keys: the editing is over. The host keeps the field alive
    // until the switch is through.
    mLosingTarget = true;
    StopEditing();
}

void LInPlaceEditField::SetFontName(const std::string& family, SInt16 size) {
    mFontName = family;
    mFontSize = size;
    Refresh();
}

bool LInPlaceEditField::HandleKeyPress(const EventRecord& event) {
    if (mEnded || (event.modifiers & cmdKey))
        return LEditText::HandleKeyPress(event);
    const auto key = UInt8(event.message & charCodeMask);
    switch (key) {
    case kReturnCharCode:
    case kEnterCharCode:
        StopEditing(); // the field is out of the pane tree from here
        return true;
    case kBackspaceCharCode:
    case kDeleteCharCode:
        // The selection goes, or else the character before the caret (after it, for Delete).
        if (GetSelectionStart() != GetSelectionEnd())
            TypeUTF8Text({});
        else if (key == kBackspaceCharCode)
            DeleteAroundCaret(1, 0);
        else
            DeleteAroundCaret(0, 1);
        return true;
    default:
        break;
    }
    // A key beyond ASCII types the text the screen gave it; text left from an earlier key is
    // never taken for it.
    const toolbox::Display* display = toolbox::Display::Installed();
    const std::string typed = display ? display->KeyText() : std::string();
    if ((key == 0 || key >= 0x80) && !typed.empty() && UInt8(typed[0]) >= 0xC0) {
        TypeUTF8Text(typed);
        return true;
    }
    if (key >= 0x20 && key != 0x7F) {
        TypeText(std::string(1, char(key)));
        return true;
    }
    return LEditText::HandleKeyPress(event);
}
