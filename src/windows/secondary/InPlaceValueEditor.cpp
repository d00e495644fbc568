/*
 * Builds an editor over one table row from a stored view resource, then moves a note's value into
 * its panes and back out. Make builds the panes and FinishCreateSelf finds them and listens to
 * them, which has to happen before Set can show anything. Set picks the pane that suits the
 * attribute's type and fills it from the note, and Get reads the same pane back. A change made in
 * a pane arrives at ListenToMessage and leaves as the editor's own broadcast. Set and
 * ListenToMessage share mShowing, which tells the editor's own filling from the user's changes.
 */
#include "windows/secondary/InPlaceValueEditor.h"

#include "document/Colors.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "platform/Browser.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/PInPlaceHostView.h"

#include <memory>
#include <utility>

namespace {

// A local static is built at the first call, so a maker can be registered at any time, even during
// static initialisation. It starts empty.
InPlaceValueEditor::Maker& TheMaker() {
    static InPlaceValueEditor::Maker maker;
    return maker;
}

} // namespace

void InPlaceValueEditor::SetMaker(Maker maker) { TheMaker() = std::move(maker); }

InPlaceValueEditor* InPlaceValueEditor::Create(LView* container, const Rect& frame, ResIDT resource,
                                               LCommander* commander) {
    // Calling an empty std::function throws std::bad_function_call, so an unregistered maker is
    // tested for and gives null instead.
    const Maker& maker = TheMaker();
    return maker && container ? maker(container, frame, resource, commander) : nullptr;
}

void InPlaceValueEditor::RegisterClass() {
    PInPlaceHostView::RegisterClass();
    SetMaker(&Make);
}

InPlaceValueEditor* InPlaceValueEditor::Make(LView* container, const Rect& frame, ResIDT resource,
                                             LCommander* commander) {
    const toolbox::WindowResource* stored = toolbox::ResourceStore::Get().FindWindow(resource);
    if (!container || !stored)
        Throw_(err_NilPointer);
    // The unique_ptr holds the editor until the container takes it, so an exception from building
    // or finishing the panes destroys the half-made editor.
    auto editor = std::make_unique<InPlaceValueEditor>(PaneIDT(resource), frame);
    try {
        LWindow::BuildPanes(*editor, stored->panes, commander);
    } catch (const LException&) {
        // Whatever toolbox error the build raised, the caller sees the same nil-pointer error as
        // for a missing resource.
        Throw_(err_NilPointer);
    }
    // The panes finish their own creation before the editor looks them up and sets their messages.
    editor->ForEachPane([](LPane& pane) { pane.FinishCreate(); });
    editor->FinishCreateSelf();
    // The move leaves `editor` empty, so the steps below go through the pointer that AddSubPane
    // returns.
    auto* made = static_cast<InPlaceValueEditor*>(container->AddSubPane(std::move(editor)));
    // The button stands at the left, as high as the row.
    if (made->mButton) {
        // Copied before the button is moved and resized, because its width is kept while its
        // height is replaced: a button 20 wide and 14 high in a row 18 high becomes 20 by 18.
        const Rect b = made->mButton->GetFrame();
        made->mButton->PlaceInSuperFrameAt(0, 0);
        made->mButton->ResizeFrameTo(SInt16(b.right - b.left), SInt16(frame.bottom - frame.top));
    }
    made->PlaceHost(0);
    return made;
}

InPlaceValueEditor::~InPlaceValueEditor() = default;

// A pane that is missing and one of the wrong class both come out of dynamic_cast as null and
// throw here.
void InPlaceValueEditor::FinishCreateSelf() {
    mHost = ThrowIfNil_(dynamic_cast<PInPlaceHostView*>(FindPaneByID(kHostID)));
    mCheckBox = ThrowIfNil_(dynamic_cast<LCheckBox*>(FindPaneByID(kCheckBoxID)));
    mButton = ThrowIfNil_(dynamic_cast<LControl*>(FindPaneByID(kBrowserButtonID)));
    // Host and check box send the same message, since the listener need not know which one
    // changed: Get picks the pane by type.
    mHost->SetValueMessage(msg_ValueChanged);
    mCheckBox->SetValueMessage(msg_ValueChanged);
    mButton->SetValueMessage(msg_ViewInBrowser);
    // The casts give the three pointers one type, without which the braced list could not be
    // deduced. The listener test keeps a pane from being joined twice.
    for (LBroadcaster* b :
         {static_cast<LBroadcaster*>(mHost), static_cast<LBroadcaster*>(mCheckBox),
          static_cast<LBroadcaster*>(mButton)})
        if (!b->HasListener(this))
            b->AddListener(this);
}

// The host loses on its width what it gains on its left: in a frame 200 wide, an indent of 24 puts
// it at 24 with a width of 176.
void InPlaceValueEditor::PlaceHost(SInt16 indent) {
    if (!mHost)
        return;
    const Rect f = GetFrame();
    mHost->PlaceInSuperFrameAt(indent, 0);
    mHost->ResizeFrameTo(SInt16(f.right - f.left - indent), SInt16(f.bottom - f.top));
}

void InPlaceValueEditor::Set(Node* note, const Attribute* attribute) {
    // The value being typed is kept when the same value is shown again.
    const bool typing = IsActive() && note == mNode && attribute == mAttribute;
    // The old note and attribute may be overwritten only now, after `typing` has compared them
    // with the new ones.
    mAttribute = attribute;
    mNode = note;
    mType = attribute ? attribute->GetType() : Attribute::kStringType;
    if (mHost)
        mHost->For(note, attribute);
    const std::string text = attribute && note
                                 ? attribute->Reformat(note->GetShortString(attribute->GetName()))
                                 : std::string();
    // Filling a pane can make it send msg_ValueChanged; with this flag up ListenToMessage drops
    // it, so showing a value is not taken for an edit.
    mShowing = true;
    const Rect f = GetFrame();
    if (mType == Attribute::kBooleanType) {
        if (mCheckBox) {
            // Only the exact text "true" checks the box; an empty value leaves it off.
            mCheckBox->SetValue(text == "true" ? 1 : 0);
            mCheckBox->Show();
        }
        if (mHost)
            mHost->Hide();
        if (mButton)
            mButton->Hide();
    } else {
        // Plain text starts at the left edge. A colour leaves room for the square swatch and 2
        // pixels more, so a row 16 high starts its text at 18.
        SInt16 indent = 0;
        if (mType == Attribute::kURLType)
            indent = kURLIndent;
        else if (mType == Attribute::kColorType)
            indent = SInt16(f.bottom - f.top + 2);
        if (mHost) {
            if (!typing)
                mHost->SetText(text);
            PlaceHost(indent);
            mHost->Show();
        }
        if (mCheckBox)
            mCheckBox->Hide();
        if (mButton)
            mButton->SetVisible(mType == Attribute::kURLType);
    }
    mShowing = false;
    Refresh();
}

// The type, not the panes' visibility, decides which pane is read, so it must match the last Set.
std::string InPlaceValueEditor::Get() const {
    if (mType == Attribute::kBooleanType)
        return mCheckBox && mCheckBox->GetValue() != 0 ? "true" : "false";
    return mHost ? mHost->GetText() : std::string();
}

bool InPlaceValueEditor::IsActive() const { return mHost && mHost->IsEditing(); }

bool InPlaceValueEditor::HasTextPane() const { return mHost && mHost->IsShown(); }

void InPlaceValueEditor::StartEditing() {
    // Set hides the host for a boolean, so there is no text to edit and the call does nothing.
    if (HasTextPane())
        mHost->StartEditing();
}

void InPlaceValueEditor::StopEditing() {
    if (HasTextPane())
        mHost->StopEditing();
}

void InPlaceValueEditor::SetFont(SFont& font) {
    if (mHost)
        mHost->SetFont(font);
}

void InPlaceValueEditor::Enable() {
    if (mHost)
        mHost->Enable();
}

void InPlaceValueEditor::Disable() {
    if (mHost)
        mHost->Disable();
}

void InPlaceValueEditor::ListenToMessage(MessageT message, void*) {
    if (mShowing)
        return;
    if (message == msg_ValueChanged) {
        // Lives until the branch ends, so whatever the listeners do during the broadcast happens
        // inside its scope.
        const StChanges batch(mNode);
        BroadcastMessage(msg_ValueChanged, this);
    } else if (message == msg_ViewInBrowser) {
        ViewInBrowser();
    }
}

// Launches the text in the host, not the value stored in the note, so the two can differ while an
// edit is uncommitted.
void InPlaceValueEditor::ViewInBrowser() {
    if (!mHost)
        return;
    Hypertext* hypertext = mNode ? mNode->GetHypertext() : nullptr;
    // A file named by a document from elsewhere opens only once its user trusts it.
    Browser::Launch(mHost->GetText(),
                    [hypertext] { return !hypertext || hypertext->MayRunCommands(); });
}

// A literal colour text is tried before the document's names.
PColor InPlaceValueEditor::GetColor() const {
    const std::string text = Get();
    RGBColor rgb{0, 0, 0};
    if (PColor::FromString(text, rgb))
        return PColor(rgb);
    // Only a name the document knows, or one behind its modifier words, is a colour; any
    // other text draws black.
    const Hypertext* hypertext = mNode ? mNode->GetHypertext() : nullptr;
    const Colors* named = hypertext ? hypertext->GetColorTable() : nullptr;
    if (named && (named->Has(text) || !named->GetColorModifier(text).empty()))
        return hypertext->TranslateColor(text);
    return PColor::Black();
}

// Drawing and clicking both use this rectangle, so the area that answers a click is the one
// painted. A frame 16 high gives a 16 by 16 square, inset to 14 wide and 12 high.
SRect InPlaceValueEditor::SwatchRect() const {
    if (mType != Attribute::kColorType || !mNode)
        return SRect();
    Rect local;
    CalcLocalFrameRect(local);
    SRect square(local.left, local.top, local.left + (local.bottom - local.top), local.bottom);
    square.Inset(1, 2);
    return square;
}

void InPlaceValueEditor::DrawSwatch() {
    const SRect swatch = SwatchRect();
    if (swatch.IsEmpty())
        return;
    QuartzDC dc(this);
    // Leaving before Save keeps Save and Restore paired.
    if (dc.GetCG() == nullptr)
        return;
    dc.Save();
    dc.PenSize(1);
    dc.Stroke(PColor::Black());
    swatch.Frame(&dc);
    // One pixel in, so that the fill does not cover the black frame just drawn.
    SRect inside = swatch;
    inside.Inset(1, 1);
    inside.Fill(&dc, GetColor(), 1.0);
    dc.Restore();
}

void InPlaceValueEditor::DrawSelf() { DrawSwatch(); }

void InPlaceValueEditor::ClickSelf(const SMouseDownEvent& event) {
    if (!mNode || (mAttribute && !mAttribute->IsEditable()))
        return;
    if (mType == Attribute::kColorType && mAttribute &&
        SwatchRect().PtInRect(SPoint(event.whereLocal))) {
        const PColor shown = GetColor();
        const PColor picked = shown.Pick();
        // The picker gives back the colour it began with when the user cancels: the value
        // stays as it was.
        if (picked == shown)
            return;
        // The note is written first, because Set takes the text it shows from the note.
        mNode->Set(mAttribute->GetName(), PColor::ToString(picked.GetRGBColor()));
        Set(mNode, mAttribute);
        return;
    }
    if (HasTextPane())
        mHost->Click(event);
}
