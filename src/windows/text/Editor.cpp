/*
 * Connects a text engine to the owner of an in-place edit by messages. Four hooks installed in
 * FinishCreateSelf lead from the engine back to the Editor: the filter passes a key to DoKey,
 * which either takes it and broadcasts a message or leaves it to the engine, while changes and
 * scrolling arrive in Edited and Scrolled. The setters for text, font and rulers work on the whole
 * text, and mGrowing keeps some of them from being mistaken for typing that needs more room. An
 * editor that has the keyboard while hidden asks its owner to reopen it before it handles the
 * input.
 */
#include "windows/text/Editor.h"

#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <cstring>

using toolbox::text::TextUnits;
using toolbox::text::weFAutoScroll;
using toolbox::text::weFInhibitRedraw;

namespace {

// The character codes the classic Mac keyboard gives for these keys, as DoKey receives them.
constexpr unsigned long kEnter = 3;
constexpr unsigned long kBackspace = 8;
constexpr unsigned long kTab = 9;
constexpr unsigned long kReturn = 13;
constexpr unsigned long kEscape = 27;
constexpr unsigned long kUpArrow = 30;
constexpr unsigned long kDownArrow = 31;

// The editor an engine instance belongs to; null for any other engine.
Editor* EditorOf(void* engine) {
    // The pointer goes back to the engine's base type first and only then down to the derived one;
    // casting straight from void* could give a wrong address.
    auto* instance = static_cast<OpaqueWEReference*>(static_cast<toolbox::text::Engine*>(engine));
    return dynamic_cast<Editor*>(WTextView::FromEngine(instance));
}

void PrepareEditorView(WEViewReference view) {
    if (Editor* editor = view ? EditorOf(&view->Owner()) : nullptr)
        editor->FocusDraw();
}

OSErr MyTextFilter(void*, Handle text, UInt16 modifiers, UInt32, void* engine) {
    Editor* editor = EditorOf(engine);
    // The filter needs one whole UTF-16 unit to judge; anything shorter goes on to the engine
    // untouched.
    if (!editor || !text || GetHandleSize(text) < sizeof(char16_t))
        return noErr;
    char16_t unit = 0;
    std::memcpy(&unit, *text, sizeof unit);
    // Emptying the handle is how a key is swallowed: for Tab, DoKey returns true and the engine
    // gets no characters to insert. The first unit decides for all the text in the handle.
    if (editor->DoKey(unit, modifiers))
        SetHandleSize(text, 0);
    return noErr;
}

void EditorFluxProc(SInt32 offset, SInt32 delta, void* engine) {
    if (Editor* editor = EditorOf(engine))
        editor->Edited(offset, delta);
}

void EditorScrollProc(void* engine) {
    if (Editor* editor = EditorOf(engine))
        editor->Scrolled();
}

// The engine keeps the hooks as pointers to its callers' procedures; these live as long as
// the program and serve every editor.
const WEPrepareViewUPP sPrepare = PrepareEditorView;
const WETSMPreUpdateUPP sFilter = MyTextFilter;
const WEFluxUPP sFlux = EditorFluxProc;
const WEScrollUPP sScroll = EditorScrollProc;

} // namespace

// Holds mGrowing on for a scope, during which Scrolled returns at once.
class Editor::StNoGrowth {
public:
    explicit StNoGrowth(Editor& editor) : mEditor(editor), mWas(editor.mGrowing) {
        editor.mGrowing = true;
    }
    // Puts back the value found, not false, so a guard inside another's scope does not allow
    // growth too early.
    ~StNoGrowth() { mEditor.mGrowing = mWas; }
    StNoGrowth(const StNoGrowth&) = delete;
    StNoGrowth& operator=(const StNoGrowth&) = delete;

private:
    Editor& mEditor;
    bool mWas;
};

Editor::Editor(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data)
    : CSpellCheckingWaste(paneID, frame, superCommander, data) {}

Editor::~Editor() = default;

void Editor::RegisterClass() {
    // A static initialised once, so RegisterClass can be called from several places and registers
    // a single time.
    static const bool registered = [] {
        CSpellCheckingWaste::RegisterClass();
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                // The constructor reads its settings from a stream, so the resource is written to
                // one first.
                LHandleStream data;
                WTextView::WriteStream(r, data);
                return std::unique_ptr<LPane>(
                    std::make_unique<Editor>(r.paneID, r.frame, commander, data));
            });
        return true;
    }();
    (void)registered;
}

void Editor::FinishCreateSelf() {
    CSpellCheckingWaste::FinishCreateSelf();
    // The hooks need the engine, so they wait for the base class to finish; with no engine none is
    // installed.
    WEReference we = GetWEHandle();
    if (!we)
        return;
    WESetInfo(FourCC("prep"), &sPrepare, we);
    WESetInfo(FourCC("fltr"), &sFilter, we);
    WESetInfo(FourCC("flux"), &sFlux, we);
    WESetInfo(FourCC("scrl"), &sScroll, we);
    // Typing past the bottom scrolls the text, which is what lets the editor grow.
    FeatureFlag(weFAutoScroll, kWEFeatureSet);
}

// Placing and filling.

void Editor::At(LView* host, const SRect& r, int column, const std::string& attribute) {
    StNoGrowth still(*this);
    mColumn = column;
    mAttribute = attribute;
    mBounds = r;
    // The rectangle is the host's; the frame lies in the editor's own super view.
    Point topLeft{SInt16(r.Top()), SInt16(r.Left())};
    if (host)
        host->LocalToPortPoint(topLeft);
    // If the corner lands at 105 in the port and the super view's frame starts at 20, the editor
    // is placed at 85.
    if (LView* super = GetSuperView()) {
        Rect superFrame;
        super->CalcPortFrameRect(superFrame);
        topLeft.h = SInt16(topLeft.h - superFrame.left);
        topLeft.v = SInt16(topLeft.v - superFrame.top);
    }
    LPane::ResizeFrameTo(SInt16(r.Width()), SInt16(r.Height()));
    PlaceInSuperFrameAt(topLeft.h, topLeft.v);
    ResizeImageTo(r.Width(), r.Height(), false);
    AlignWasteViewRects();
    // The text starts at the new place's top left: the image left where the editor stood
    // before, or as an earlier edit scrolled it, would hide the text's start to one side.
    Rect frame;
    CalcLocalFrameRect(frame);
    const LongPt image = GetImageLocation();
    ScrollImageBy(image.h - frame.left, image.v - frame.top, false);
}

void Editor::Clear() {
    {
        StFeatureFlag noRedraw(weFInhibitRedraw, kWEFeatureSet, this);
        Put(0, GetTextLength(), "", 0, toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr);
    }
    mNeedsOnAddAction = false;
}

void Editor::SetText(const std::string& utf8) {
    StNoGrowth still(*this);
    // Revert passes this very member, so this may assign the string to itself, which std::string
    // allows.
    mStartingText = utf8;
    Clear();
    Put(0, GetTextLength(), utf8.data(), SInt32(utf8.size()), toolbox::text::kEncodingUTF8, 0, 0,
        nullptr, nullptr);
    // Without this, Undo could step back past the loaded text into what the editor held before.
    ClearUndo();
    if (CheckingSpelling())
        DoSpellCheck();
    RefreshEngineArea();
}

std::string Editor::Get() {
    WEReference we = GetWEHandle();
    return we ? TextUnits::ToUTF8(we->Model().Text()) : std::string();
}

void Editor::Revert() { SetText(mStartingText); }

void Editor::Cancel() {
    Hide();
    mCurrent = nullptr;
}

// Styles.

void Editor::SetFont(const std::string& name, int size) {
    // The style applies to the selection, so everything is selected for a moment and the user's
    // own selection is put back at the end.
    StNoGrowth still(*this);
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    SelectAll();
    TextStyle style;
    // A font name the catalog lacks falls back to family number 1.
    style.tsFont = toolbox::FontCatalog::Get().FamilyNumber(name).value_or(SInt16(1));
    style.tsSize = SInt16(size);
    SetStyle(kWTextSetFont | kWTextSetSize, style);
    WText::SetTextSelection(start, end);
}

void Editor::SetColor(const PColor& colour) {
    // Unlike SetFont, this and the two ruler setters below do not restore the selection they
    // replace.
    SelectAll();
    TextStyle style;
    style.tsColor = colour.GetRGBColor();
    SetStyle(kWTextSetColor, style);
    SetCaretColor(colour);
}

void Editor::SpaceBefore(int points) {
    SelectAll();
    WERuler ruler;
    // Rulers hold 16.16 fixed-point values: 12 points are stored as 786432.
    ruler.spaceBefore = SInt32(points) << 16;
    SetRuler(kWTextSpaceBefore, ruler);
}

void Editor::LeftMargin(int points) {
    SelectAll();
    WERuler ruler;
    ruler.leftIndent = SInt32(points) << 16;
    ruler.firstLineIndent = 0;
    SetRuler(kWTextLeftIndent | kWTextFirstLineIndent, ruler);
}

// Selection.

TextSpan Editor::Selection() { return GetSelectionSpan(); }

void Editor::Select(const TextSpan& span) {
    SetTextSelection(SInt32(span.Start()), SInt32(span.End()));
}

void Editor::Select(long from, long to) {
    if (to < 0)
        to = GetTextLength() + 1 + to;
    SetTextSelection(SInt32(from), SInt32(to));
}

void Editor::SetSelection(const SPoint& p) {
    Rect frame;
    CalcLocalFrameRect(frame);
    // Points from the editor's corner are shifted to local coordinates, the vertical one first,
    // before the engine looks up the offset.
    const SInt32 offset = TextOffset(LongPt{frame.top + p.y, frame.left + p.x});
    SetTextSelection(offset, offset);
}

void Editor::AtEnd() {
    const SInt32 end = GetTextLength();
    SetTextSelection(end, end);
}

void Editor::DeleteSelectedText() {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    if (start != end)
        Delete();
}

// Size.

void Editor::Reframe(const SRect& r) {
    // A width of 50 passes and 49 does not; a height of 10 passes and 9 does not. Only the size of
    // the rectangle is used, never its position.
    if (r.Width() < kLeastWidth || r.Height() <= kLeastHeight)
        return;
    ResizeFrameTo(SInt16(r.Width()), SInt16(r.Height()));
    ResizeImageTo(r.Width(), r.Height(), true);
    AlignWasteViewRects();
}

void Editor::Scrolled() {
    // The second test also stops recursion, since resizing below may scroll the text and lead back
    // here.
    if (!mCanGrow || mGrowing)
        return;
    StNoGrowth once(*this);
    LongPt point;
    SInt16 lineHeight = 0;
    // Asks for the height of the last character's line; the lower limit of 0 keeps the offset
    // valid for an empty text.
    GetPoint(std::max<SInt32>(GetTextLength() - 1, 0), 0, point, lineHeight);
    Rect frame;
    CalcLocalFrameRect(frame);
    // One call adds one line: a frame 16 high with a line height of 14 becomes 30 high.
    SRect grown(frame.left, frame.top, frame.right, frame.bottom + lineHeight);
    Reframe(grown);
    BroadcastMessage(msg_EditGrew, nullptr);
}

// Keys and changes.

bool Editor::DoKey(unsigned long character, unsigned long modifiers) {
    const bool shift = (modifiers & kShift) != 0;
    switch (character) {
    case kEnter:
        BroadcastMessage(msg_EditEnter, nullptr);
        return true;
    case kBackspace:
        // With text left, the owner is told and the engine still does the deleting. In an empty
        // editor the key ends the edit instead.
        if (GetTextLength() > 0) {
            BroadcastMessage(msg_EditDeleteKey, nullptr);
            return false;
        }
        BroadcastMessage(msg_EditDone, nullptr);
        return true;
    case kTab:
        BroadcastMessage(shift ? msg_EditShiftTab : msg_EditTab, nullptr);
        return true;
    case kReturn:
        if (shift) {
            BroadcastMessage(msg_EditShiftReturn, nullptr);
        } else if (modifiers & kControl) {
            // The selection is read before the broadcast, because a listener may close the editor
            // and clear its text.
            const long offset = Selection().Start();
            BroadcastMessage(msg_EditSplit, reinterpret_cast<void*>(offset));
        } else {
            // Done goes first: EditorPane then closes the editor and stores its text, so whoever
            // hears the Return message can already read the result.
            BroadcastMessage(msg_EditDone, nullptr);
            BroadcastMessage(msg_EditReturn, nullptr);
        }
        return true;
    case kEscape:
        // Reverting before Done means the owner collects the starting text, which is what makes
        // Escape a cancel.
        Revert();
        BroadcastMessage(msg_EditDone, nullptr);
        return true;
    case kUpArrow:
        BroadcastMessage(msg_EditUp, nullptr);
        return true;
    case kDownArrow:
        BroadcastMessage(msg_EditDown, nullptr);
        return true;
    default:
        // Visible ASCII only; a space, control codes and characters beyond 126 skip this step.
        if (character >= 33 && character <= 126)
            CheckSpellingIfNeeded();
        return false;
    }
}

bool Editor::HandleKeyPress(const EventRecord& event) {
    // Command shortcuts do not reopen an editor that was put away.
    if (!(event.modifiers & cmdKey))
        ResumeIfPutAway();
    const auto character = UInt8(event.message & charCodeMask);
    // These two go straight to the engine's key path and so to DoKey; with Command held they take
    // the base class's route.
    if ((character == kEnter || character == kEscape) && !(event.modifiers & cmdKey) &&
        GetWEHandle()) {
        FocusDraw();
        Key(char16_t(character), event.modifiers);
        return true;
    }
    return CSpellCheckingWaste::HandleKeyPress(event);
}

void Editor::CommitText(const std::string& text) {
    // Must come before the text is committed: EditorPane answers the resume message by loading its
    // text again, which would replace anything committed earlier.
    ResumeIfPutAway();
    CSpellCheckingWaste::CommitText(text);
}

void Editor::SetComposition(const std::string& text) {
    ResumeIfPutAway();
    CSpellCheckingWaste::SetComposition(text);
}

void Editor::Edited(long, long) {
    CheckSpellingIfNeeded();
    // Sent for every change the engine reports; the growth guard does not silence it.
    BroadcastMessage(msg_EditChanged, nullptr);
}

// Showing, drawing and targeting.

void Editor::Show() {
    LPane::Show();
    AlignWasteViewRects();
    FocusDraw();
    DoActivate();
}

void Editor::DrawSelf() {
    if (!FocusDraw())
        return;
    RGBColor foreground, background;
    GetForeAndBackColors(&foreground, &background);
    // The pane's own background, which EditorPane sets for each edit, becomes the port's before
    // the base class draws.
    RGBBackColor(&background);
    CSpellCheckingWaste::DrawSelf();
}

void Editor::ClickSelf(const SMouseDownEvent& event) { CSpellCheckingWaste::ClickSelf(event); }

void Editor::BeTarget() {
    CSpellCheckingWaste::BeTarget();
    ResumeIfPutAway();
}

void Editor::ResumeIfPutAway() {
    // EditorPane::Edit shows the editor before making it the target, so an ordinary start of an
    // edit does not send this.
    if (!IsShown() && LCommander::IsTarget())
        BroadcastMessage(msg_EditResume, nullptr);
}

void Editor::DontBeTarget() {
    CSpellCheckingWaste::DontBeTarget();
    // Losing the keyboard ends the edit, just as Return does, and the owner keeps the text.
    BroadcastMessage(msg_EditDone, nullptr);
}

// Registers the class during static initialisation, before main runs.
[[maybe_unused]] const bool sRegistered = (Editor::RegisterClass(), true);
