/*
 * Shows a text and lends it to a sub-pane Editor while it is being edited. A click leads to Edit,
 * which loads and styles the editor, shows it and gives it the keyboard; the editor's messages
 * come back through ListenToMessage, where Done leads to CloseEditor, which copies the text back.
 * mEditing decides which side holds the current text: the editor while it is true, mText
 * otherwise. CloseEditor also remembers the selection, so that Resume can start the edit again at
 * the same place.
 */
#include "windows/text/EditorPane.h"

#include "app/Prefs.h"
#include "foundation/UnicodeString.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SRect.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/TextBox.h"
#include "views/HypertextView.h"
#include "windows/text/Editor.h"

EditorPane::EditorPane(PaneIDT paneID, Rect frame) : LView(paneID, frame), EPane(this) {}

EditorPane::~EditorPane() = default;

void EditorPane::RegisterClass() {
    static const bool registered = [] {
        // The editor's class is registered first, so the order in which static initialisers of
        // different source files run does not matter.
        Editor::RegisterClass();
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                auto pane = std::make_unique<EditorPane>(r.paneID, r.frame);
                pane->SetHint(r.text);
                return std::unique_ptr<LPane>(std::move(pane));
            });
        return true;
    }();
    (void)registered;
}

void EditorPane::FinishCreate() {
    LView::FinishCreate();
    FindEditor();
}

void EditorPane::FindEditor() {
    // If the id names no pane, or one that is not an Editor, mEditor stays null and the pane only
    // draws its text.
    mEditor = dynamic_cast<Editor*>(FindPaneByID(mEditorPaneID));
    if (mEditor && mEditor != static_cast<LPane*>(this))
        mEditor->AddListener(this);
    else
        mEditor = nullptr;
}

void EditorPane::SetEditorPaneID(PaneIDT id) {
    // The old editor is dropped first, or its messages would still arrive here alongside the new
    // one's.
    if (mEditor)
        mEditor->RemoveListener(this);
    mEditorPaneID = id;
    FindEditor();
}

// The text.

void EditorPane::SetText(const std::string& text) {
    mText = text;
    // An offset into the old text means nothing in the new one. CloseEditor relies on this order
    // and sets mLeftOff after calling SetText.
    mLeftOff.reset();
    if (mEditing && mEditor) {
        mEditor->Hide();
        mEditor->SetText(text);
        mEditor->Show();
    }
}

// During an edit mText is out of date, so the live text comes from the editor.
std::string EditorPane::GetText() const { return mEditing && mEditor ? mEditor->Get() : mText; }

void EditorPane::Clear() { SetText(std::string()); }

void EditorPane::Select(long from, long to) {
    if (mEditor)
        mEditor->Select(from, to);
}

bool EditorPane::IsEditing() const { return mEditor && mEditing; }

TextSpan EditorPane::Selection() const {
    return IsEditing() ? mEditor->Selection() : TextSpan(0, 0);
}

void EditorPane::SetColors(const PColor& text, const PColor& background, bool inverted) {
    mForeground = text;
    mBackground = background;
    mInverted = inverted;
}

int EditorPane::TextSize() const {
    if (mTextSize != 0)
        return mTextSize;
    const Rect frame = GetFrame();
    // Integer arithmetic: a frame 22 high gives 66 / 4, a size of 16.
    return (frame.bottom - frame.top) * 3 / 4;
}

// Editing.

void EditorPane::ClickSelf(const SMouseDownEvent&) {
    if (mView)
        mView->AboutToEdit();
    if (mEditor)
        Edit();
}

void EditorPane::Edit() {
    if (!mEditor)
        return;
    Node* note = mView ? mView->Viewing() : nullptr;
    FocusDraw();
    Rect local;
    CalcLocalFrameRect(local);
    SRect r(local);
    if (mHasFrame)
        r.Inset(1, 1);
    r.SetTop(r.Top() - 1);
    // An edit under way ends as the editor's own end would, so its listeners hear it once.
    if (IsEditing())
        ListenToMessage(msg_EditDone, nullptr);
    // Also runs when no edit is open: it then only resets the editor and leaves mText and mLeftOff
    // alone.
    CloseEditor();
    FocusDraw();
    mEditor->Hide();
    mEditor->Current(note);
    mEditor->At(this, r, 0, "Name");
    mEditor->SetView(mView);
    mEditor->CanGrow(false);
    // mEditing is still false here, so GetText returns mText. Once the flag is set it would read
    // the text from the editor being filled.
    mEditor->SetText(GetText());
    // The font, rulers and colour are applied by selecting the whole text, so they come after it
    // is loaded.
    mEditor->SetFont(mFontName, TextSize());
    mEditor->CanGrow(false);
    mEditor->SpaceBefore(mTopMargin);
    mEditor->LeftMargin(mLeftMargin);
    const RGBColor text = mForeground.GetRGBColor(), back = mBackground.GetRGBColor();
    // Inverted swaps the pair: black text on white in the pane is edited as white on black.
    if (mInverted) {
        mEditor->SetColor(mBackground);
        mEditor->SetForeAndBackColors(&back, &text);
    } else {
        mEditor->SetColor(mForeground);
        mEditor->SetForeAndBackColors(&text, &back);
    }
    mEditor->SetAlignment(SInt16(mAlignment));
    if (mView)
        if (const Prefs* prefs = mView->GetPreferences())
            mEditor->SetCheckAsYouType(prefs->mDynamicSpelling != 0);
    mEditing = true;
    mEditor->Show();
    mEditor->Enable();
    // Comes last, because an editor that becomes the target while hidden sends msg_EditResume.
    LCommander::SwitchTarget(mEditor);
}

void EditorPane::CloseEditor() {
    if (!mEditor)
        return;
    // Taken first: hiding the editor can end the edit again from inside.
    const bool wasEditing = mEditing;
    mEditing = false;
    // Read before the editor is hidden and cleared, while the selection still belongs to the
    // edited text.
    const TextSpan selection = mEditor->Selection();
    mEditor->Hide();
    mEditor->Deactivate();
    mEditor->Current(nullptr);
    if (wasEditing) {
        SetText(mEditor->Get());
        mLeftOff = selection;
    }
    // Only now may the editor be emptied, since its text has been copied above.
    mEditor->Clear();
    Refresh();
}

void EditorPane::Resume() {
    if (!mEditor || mEditing)
        return;
    // A copy, so nothing set off by Edit can change where the selection goes.
    const std::optional<TextSpan> leftOff = mLeftOff;
    Edit();
    if (leftOff && mEditing)
        mEditor->Select(*leftOff);
}

void EditorPane::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case msg_EditDone:
        // Closing hides and clears the editor, which can send further messages; not listening
        // meanwhile keeps them from being handled in the middle of the close.
        StopListening();
        CloseEditor();
        StartListening();
        break;
    case msg_EditResume:
        Resume();
        break;
    // These pass even when no edit is open. Return needs that, as the Done sent just before it has
    // already closed the edit. Listeners get this pane as the parameter.
    case msg_EditReturn:
    case msg_EditDeleteKey:
    case msg_EditDown:
    case msg_EditUp:
        BroadcastMessage(message, this);
        break;
    case msg_EditReturnText:
        break;
    default:
        // Other messages, such as a change caused by loading text, are dropped unless an edit is
        // open.
        if (IsEditing())
            BroadcastMessage(message, this);
        break;
    }
}

// Fonts and sizes.

SFont EditorPane::ChooseFont() const {
    SFont font(mFontName);
    font.Use(TextSize());
    return font;
}

SFont EditorPane::ChooseFont(DC* dc) const {
    SFont font(mFontName);
    font.Use(dc, TextSize());
    font.Use(TextSize());
    return font;
}

std::unique_ptr<OpaqueATSUStyle> EditorPane::CreateStyle(const SFont& font, int size) const {
    const std::string face = font.Name();
    if (face.empty() || size <= 0)
        return nullptr;
    auto style = std::make_unique<OpaqueATSUStyle>();
    style->postScriptName = face;
    style->size = size;
    // The colour comes from mPen, so a caller must set that first; the alpha is then forced to
    // opaque.
    style->color = mPen.AsATSURGBAlphaColor();
    style->color.alpha = 1;
    return style;
}

void EditorPane::AdjustFontSizeToFit() {
    Rect local;
    CalcLocalFrameRect(local);
    SRect r(local);
    r.SetLeft(r.Left() + LeftMargin());
    SFont font(mFontName);
    int size = TextSize();
    QuartzDC dc(this);
    const UnicodeString text(GetText(), true);
    // From 12 it measures 12, 11 and 10, then settles on 9 without measuring. A starting size of 9
    // or less is kept as it is.
    while (size > kLeastFittedSize) {
        font.Use(&dc, size);
        if (r.NeededHeight(&dc, text) <= r.Height())
            break;
        --size;
    }
    // Storing the size means it no longer follows the frame's height, even if it was derived from
    // it.
    TextSize(size);
}

// Drawing.

void EditorPane::DrawSelf() {
    FocusDraw();
    Rect local;
    CalcLocalFrameRect(local);
    QuartzDC dc(this);
    if (dc.GetCG() == nullptr)
        return;
    DrawOn(&dc, SRect(local));
}

void EditorPane::DrawOn(DC* dc, const SRect& frame) {
    SRect r(frame);
    if (mHasFrame) {
        dc->Stroke(PColor::Black());
        PColor::Black().Stroke(dc);
        r.Frame(dc);
        r.Inset(1, 1);
    }
    // The border above is still drawn during an edit, but the text is left to the editor lying
    // over it. This return comes before Save, so no Restore is owed.
    if (mEditing)
        return;
    const RGBColor text = mForeground.GetRGBColor(), back = mBackground.GetRGBColor();
    RGBForeColor(&text);
    RGBBackColor(&back);
    mPen = mForeground;
    dc->Save();
    mForeground.Fill(dc);
    mForeground.Stroke(dc);
    dc->Stroke(mForeground);
    dc->TextDrawingMode(kCGTextFill);
    if (CGContext* cg = dc->GetCG())
        cg->ClipToRect(r.AsCGRect());
    const SFont font = ChooseFont(dc);
    // Filled before the margins are taken off, so the background covers them too.
    DrawBackground(dc, r);
    r.SetLeft(r.Left() + mLeftMargin);
    r.SetTop(r.Top() + mTopMargin);
    std::string shown = GetText();
    if (shown.empty()) {
        shown = mHint;
        // mPen has to turn grey before CreateStyle is called, because the style takes its colour
        // from there.
        mPen = PColor::Gray(2);
        const RGBColor grey = mPen.GetRGBColor();
        RGBForeColor(&grey);
        mPen.Fill(dc);
    }
    const std::unique_ptr<OpaqueATSUStyle> style = CreateStyle(font, font.GetSize());
    if (!shown.empty())
        r.Draw(dc, UnicodeString(shown, true), mAlignment, style.get());
    dc->Restore();
}

void EditorPane::DrawBackground(DC* dc, const SRect& r) { r.Fill(dc, mBackground, 1.0); }

[[maybe_unused]] const bool sEditorPaneRegistered = (EditorPane::RegisterClass(), true);
