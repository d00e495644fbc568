/*
 * Draws one line of text with an optional arrow square at its right, and swaps the text for an
 * edit field while the user types. mText holds the value while no field is open; once one is,
 * GetText reads the field, and RemoveSubPane copies its text back as it goes. For supplies the
 * note and attribute behind the value menu, which ClickSelf builds, tracks and applies through
 * ChosenValue. ChooseFont and DrawWidget work on GetDC, which answers a Quartz context during
 * DrawSelf and mDC at other times.
 */
#include "windows/secondary/PInPlaceHostView.h"

#include "foundation/SetList.h"
#include "foundation/UnicodeString.h"
#include "map/render/Arrow.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "platform/ContextualMenu.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/SFont.h"
#include "platform/SMenu.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/sys/UTF8Characters.h"

#include <cmath>

namespace {

// The arrow points down; its sides open this far from its axis.
constexpr double kArrowDirection = M_PI / 2;
// In radians, about 19.5 degrees.
constexpr double kArrowHalfAngle = 0.3403392;
constexpr int kNameFontSize = 12;

} // namespace

PInPlaceHostView::PInPlaceHostView(PaneIDT paneID, Rect frame, LCommander* commander)
    : LInPlaceHostView(paneID, frame, commander, kValueChanged),
      mDC(std::make_unique<QuickdrawDC>(this)) {
    SetEditLimit(kEditLimit);
}

PInPlaceHostView::PInPlaceHostView(const toolbox::PaneResource& r, LCommander* commander)
    : LInPlaceHostView(r, commander), mDC(std::make_unique<QuickdrawDC>(this)) {
    SetEditLimit(kEditLimit);
    if (GetValueMessage() == 0)
        SetValueMessage(kValueChanged);
}

PInPlaceHostView::~PInPlaceHostView() = default;

void PInPlaceHostView::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
            return std::make_unique<PInPlaceHostView>(r, commander);
        });
}

void PInPlaceHostView::For(Node* note, const Attribute* attribute) {
    mNote = note;
    mAttribute = attribute;
}

// Takes ownership, so dc must come from new. mDrawing is left alone: a context set during DrawSelf
// is used only once that drawing ends.
void PInPlaceHostView::SetDC(DC* dc) { mDC.reset(dc); }

bool PInPlaceHostView::HasWidget() const {
    if (!mAttribute || !mAttribute->IsEditable())
        return false;
    const int type = mAttribute->GetType();
    return type == Attribute::kStringType || type == Attribute::kActionType ||
           type == Attribute::kSetType;
}

SRect PInPlaceHostView::GetWidgetRect() const {
    Rect frame;
    CalcLocalFrameRect(frame);
    SRect square(frame);
    // The width equals the height: a frame from 0 to 200 across and 16 high gives a square from
    // 184 to 200.
    square.SetLeft(frame.right - (frame.bottom - frame.top));
    return square;
}

void PInPlaceHostView::SetText(const std::string& text) {
    mText = text;
    SetUTF8Descriptor(text);
    if (LInPlaceEditField* field = GetEditField()) {
        FocusDraw();
        field->SetUTF8Text(text);
        field->Refresh();
    }
}

std::string PInPlaceHostView::GetText() const {
    if (const LInPlaceEditField* field = GetEditField())
        return field->GetUTF8Text();
    return mText;
}

std::string PInPlaceHostView::GetUTF8Descriptor() const {
    const std::string text = GetText();
    return text.substr(0, toolbox::UTF8PrefixBytes(text, kDescriptorLimit));
}

void PInPlaceHostView::SpawnInPlaceEditor() {
    if (GetEditField())
        return;
    LInPlaceHostView::SpawnInPlaceEditor();
    // The host gave the field its first 255 characters; it edits the whole text.
    if (LInPlaceEditField* field = GetEditField()) {
        // SetText must follow the spawn, as it writes to a field only when one is open; selecting
        // comes last so that it covers the whole new text.
        SetText(mText);
        field->SelectAll();
    }
}

void PInPlaceHostView::StartEditing() { SpawnInPlaceEditor(); }

void PInPlaceHostView::StopEditing() { EndEditing(); }

std::unique_ptr<LPane> PInPlaceHostView::RemoveSubPane(LPane* pane) {
    // The field is still there, so GetText reads it; after the removal GetText falls back on
    // mText, which would otherwise hold the text from before the edit.
    if (pane != nullptr && pane == GetEditField())
        mText = GetText();
    return LInPlaceHostView::RemoveSubPane(pane);
}

void PInPlaceHostView::ChooseFont() {
    if (!mNote)
        return;
    SFont font(mNote->GetString("NameFont"));
    font.Plain();
    font.Use(GetDC(), kNameFontSize);
}

void PInPlaceHostView::ChooseFontFor(LInPlaceEditField* field) {
    if (!field || !mNote)
        return;
    const SFont font(mNote->GetString("NameFont"));
    field->SetFontName(font.Name(), SInt16(kNameFontSize));
}

void PInPlaceHostView::SetFont(SFont& font) {
    if (LInPlaceEditField* field = GetEditField())
        field->SetFontName(font.Name(), SInt16(font.GetSize()));
}

PInPlaceHostView::ArrowShape PInPlaceHostView::WidgetArrow(const SRect& widget) {
    SRect inset = widget;
    inset.Inset(4, 4);
    // An odd width has a middle column for the tip. A 16 by 16 square at 184, 0 insets to 188..196
    // by 4..12; its width of 8 becomes 9, the tip lands at 192, 11, and the height of 8 gives a
    // length of 9.
    if (inset.Width() % 2 == 0)
        inset.SetRight(inset.Right() + 1);
    const int height = inset.Height();
    ArrowShape shape;
    shape.tip = SPoint(inset.Left() + inset.Width() / 2, inset.Bottom() - 1);
    shape.length = height % 2 == 0 ? height + 1 : height;
    return shape;
}

void PInPlaceHostView::DrawWidget(const SRect& rect) {
    DC* dc = GetDC();
    if (!HasWidget() || !dc)
        return;
    const ArrowShape shape = WidgetArrow(rect);
    const PColor grey = PColor::Gray(kWidgetGray);
    dc->Stroke(grey);
    grey.Fill(dc);
    Arrow arrow(kArrowDirection, shape.tip, shape.length);
    arrow.SetTheta(kArrowHalfAngle);
    arrow.Draw(dc);
}

void PInPlaceHostView::DrawSelf() {
    QuartzDC quartz(this);
    if (quartz.GetCG() == nullptr)
        return;
    // quartz lives on the stack, so mDrawing must be cleared before it goes; the early return
    // above comes before it is set. In between, ChooseFont and DrawWidget reach quartz through
    // GetDC.
    mDrawing = &quartz;
    quartz.Save();
    if (!GetEditField()) {
        Rect local;
        CalcLocalFrameRect(local);
        SRect frame(local);
        if (FieldHasBox())
            frame.Inset(3, 1);
        else
            frame.Inset(1, 0);
        const SInt16 justification = UTextTraits::SetPortTextTraits(GetTextTraitsID());
        // Runs after the text traits so that the note's font replaces theirs; the justification
        // still comes from the traits.
        ChooseFont();
        if (HasWidget())
            frame.SetRight(GetWidgetRect().Left());
        quartz.Stroke(PColor::GetForeground());
        frame.DrawLine(&quartz, UnicodeString(mText, true), justification);
    }
    DrawWidget(GetWidgetRect());
    quartz.Restore();
    mDrawing = nullptr;
}

std::vector<std::string> PInPlaceHostView::BuildMenu(SMenu* menu) {
    std::vector<std::string> shown, whole;
    if (!menu)
        return whole;
    menu->Clear();
    if (mNote)
        mNote->BuildValueMenu(menu, mAttribute, shown, &whole);
    return whole;
}

void PInPlaceHostView::ChosenValue(const std::string& value) {
    // With the text at "a;b", choosing b leaves "a". Starting from GetText keeps what has been
    // typed in an open field.
    if (mAttribute && mAttribute->IsSet()) {
        SetList items(GetText(), ';');
        items.do_toggle(value);
        SetText(items.ToString(";"));
        return;
    }
    SetText(value);
}

void PInPlaceHostView::ClickSelf(const SMouseDownEvent& event) {
    const bool onWidget = GetWidgetRect().PtInRect(SPoint(event.whereLocal));
    // HasWidget also proves that mAttribute is not null, which the default value below relies on.
    // A control-click opens the menu anywhere in the pane.
    if (!HasWidget() || !(onWidget || (event.macEvent.modifiers & controlKey))) {
        LInPlaceHostView::ClickSelf(event);
        return;
    }
    FocusDraw();
    const std::unique_ptr<SMenu> menu = SMenu::Create(kValueMenuID);
    const std::vector<std::string> values = BuildMenu(menu.get());
    ContextualMenu popUp(menu.get());
    const short item = popUp.Track(event.whereLocal, GetTextTraitsID(), true);
    // Nothing was chosen: the text stays and no message goes out.
    if (item <= 0)
        return;
    std::string value;
    // Item 1 gives the attribute's default, and the values start at item 3, after the separator:
    // item 5 takes values[2].
    if (item == 1)
        value = mAttribute->GetDefaultValueAsString(mNote);
    else if (item >= 3 && std::size_t(item - 3) < values.size())
        value = values[std::size_t(item - 3)];
    ChosenValue(value);
    // Sent after the text is set, so a listener that calls GetText reads the new value.
    BroadcastMessage(kValueChanged, this);
}
