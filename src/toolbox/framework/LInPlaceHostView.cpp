/*
 * Swaps a drawn line of text for a live edit field and back. SpawnInPlaceEditor adds the field as
 * a subpane, and a non-null mEditField is what marks the editing: it keeps a second field from
 * opening and DrawSelf from painting under the first. EditFieldDone copies the text out before it
 * detaches the field, and broadcasts last so that listeners read the new descriptor.
 */
#include "toolbox/framework/LInPlaceHostView.h"

#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/UTextDrawing.h"
#include "toolbox/sys/UTF8Characters.h"

LInPlaceHostView::LInPlaceHostView(PaneIDT paneID, Rect frame, LCommander* commander,
                                   MessageT valueMessage)
    : LView(paneID, frame), mValueMessage(valueMessage), mCommander(commander) {}

LInPlaceHostView::LInPlaceHostView(const toolbox::PaneResource& r, LCommander* commander)
    : LView(r.paneID, r.frame), mValueMessage(r.message), mEditLimit(r.maxChars),
      mTextTraitsID(ResIDT(r.ExtraNumber("traits"))),
      mFieldAttributes(r.ExtraNumber("box") != 0 ? kFieldHasBox : 0), mCommander(commander) {
    SetUTF8Descriptor(r.text);
}

LInPlaceHostView::~LInPlaceHostView() = default;

void LInPlaceHostView::SetUTF8Descriptor(const std::string& text) {
    // The limit counts characters but substr counts bytes: 300 two-byte letters are cut to 255,
    // which is 510 bytes.
    LView::SetUTF8Descriptor(text.substr(0, toolbox::UTF8PrefixBytes(text, kDescriptorLimit)));
}

void LInPlaceHostView::SpawnInPlaceEditor() {
    if (mEditField != nullptr)
        return;
    mClosedField.reset();
    const Rect frame = GetFrame();
    auto field = std::make_unique<LInPlaceEditField>(
        PaneIDT_Unspecified,
        Rect{0, 0, SInt16(frame.bottom - frame.top), SInt16(frame.right - frame.left)}, mCommander,
        this, GetUTF8Descriptor(), mEditLimit);
    mEditField = static_cast<LInPlaceEditField*>(AddSubPane(std::move(field)));
    ChooseFontFor(mEditField);
    LCommander::SwitchTarget(mEditField);
    // The screen shows the field once it is the target, so that it takes the keys.
    mEditField->Refresh();
    Refresh();
}

void LInPlaceHostView::EndEditing() {
    if (mEditField != nullptr)
        mEditField->StopEditing();
}

void LInPlaceHostView::EditFieldDone(LInPlaceEditField* field) {
    // A field that is no longer the open one is ignored, so a late or repeated report neither
    // overwrites the text nor broadcasts again.
    if (field == nullptr || field != mEditField)
        return;
    SetUTF8Descriptor(field->GetUTF8Text());
    field->Hide();
    // The override below clears mEditField, so DrawSelf paints again and IsEditing is false by the
    // time listeners hear the message.
    mClosedField = RemoveSubPane(field);
    Refresh();
    BroadcastMessage(mValueMessage, this);
}

std::unique_ptr<LPane> LInPlaceHostView::RemoveSubPane(LPane* pane) {
    if (pane != nullptr && pane == mEditField)
        mEditField = nullptr;
    return LView::RemoveSubPane(pane);
}

void LInPlaceHostView::ResizeFrameTo(SInt16 width, SInt16 height) {
    LView::ResizeFrameTo(width, height);
    if (mEditField != nullptr)
        mEditField->ResizeFrameTo(width, height);
}

void LInPlaceHostView::DrawSelf() {
    if (mEditField != nullptr)
        return;
    Rect frame;
    CalcLocalFrameRect(frame);
    // A 100 by 20 frame leaves 94 by 18 for the text with a box, 98 by 20 without.
    const SInt16 h = FieldHasBox() ? 3 : 1;
    const SInt16 v = FieldHasBox() ? 1 : 0;
    frame = Rect{SInt16(frame.top + v), SInt16(frame.left + h), SInt16(frame.bottom - v),
                 SInt16(frame.right - h)};
    const SInt16 justification = UTextTraits::SetPortTextTraits(mTextTraitsID);
    UTextDrawing::DrawUTF8Line(GetUTF8Descriptor(), frame, justification);
}

void LInPlaceHostView::ClickSelf(const SMouseDownEvent&) { SpawnInPlaceEditor(); }
