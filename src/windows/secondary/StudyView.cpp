/*
 * Runs a Study over the window's document, appends its report to a text pane and puts its
 * tab-separated line on the clipboard. Create builds the window and sends it to a note; DoGoTo
 * then calls Set, which studies, appends through Say, copies through ToClip and scrolls back to
 * where the new report starts. Say, End and both SetRuler forms move the pane's one selection, so
 * their order matters. FinishCreateSelf has to find the pane first, since Say throws without it.
 */
#include "windows/secondary/StudyView.h"

#include "document/HypertextDoc.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "text/WTextView.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <memory>

namespace {

constexpr SInt32 kPoint = 1 << 16; // a ruler's 16.16 fixed-point point
constexpr int kMargin = 16;
constexpr int kSpaceAfter = 4;
constexpr SInt16 kReportTextSize = 9;

} // namespace

StudyView::StudyView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

StudyView::~StudyView() = default;

void StudyView::Register() {
    // The static's initialiser runs once, so a repeated call does not register the window class
    // again; the maker below is registered on each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<StudyView>(r, super);
            });
        WTextView::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind, &StudyView::Create);
}

StudyView* StudyView::Create(Hypertext* hypertext, Node* note, HypertextDoc* document) {
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(kWindowID, document);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    auto* view = ThrowIfNil_(dynamic_cast<StudyView*>(window.get()));
    // Ownership is given up only after the cast succeeds: for a window of another class the throw
    // above leaves the unique_ptr to destroy it.
    window.release(); // the framework's from here: closing destroys it
    view->ForHypertext(hypertext);
    if (hypertext)
        view->SetPreferences(hypertext->GetPreferences());
    view->Show();
    if (!note && hypertext)
        note = hypertext->Root();
    // The document has to be attached before this visit, because the study takes whatever
    // GetHypertext returns.
    view->GoTo(note, 0, false);
    return view;
}

void StudyView::FinishCreateSelf() { mText = Get<WTextView>(kTextID); }

void StudyView::DoGoTo(Node* note, long) {
    SetParent(note);
    Set();
    SetWindowTitle();
}

std::string StudyView::WindowTitle() const { return kTitle; }

void StudyView::Set() {
    mStudy.For(GetHypertext());
    // The new report starts at the old length: with 900 characters already there, the selection
    // returns to 900 after Say has scrolled to the end. Without a pane Say throws, so the
    // unguarded uses of mText below are not reached.
    const SInt32 before = mText ? mText->GetTextLength() : 0;
    Say(mStudy.Report());
    ToClip(mStudy.Line());
    // The new report shows from its first line: the window opens at its top.
    mText->FocusDraw();
    mText->SetTextSelection(before, before);
    mText->SelView();
}

void StudyView::Say(const std::string& text) {
    ThrowIfNil_(mText);
    // Both flag objects last until the function returns, so they cover the insertion and the ruler
    // alike.
    StFeatureFlag editable(toolbox::text::weFReadOnly, kWEFeatureClear, mText);
    StFeatureFlag noRedraw(toolbox::text::weFInhibitRedraw, kWEFeatureSet, mText);
    CR();
    const SInt32 start = mText->GetTextLength();
    mText->SetTextSelection(start, start);
    mText->Put(start, start, text.data(), SInt32(text.size()), toolbox::text::kEncodingUTF8, 0, 0,
               nullptr, nullptr);
    // The end is read back from the pane, because text.size() counts UTF-8 bytes and need not
    // equal the pane's growth.
    SetRuler(static_cast<unsigned long>(start), static_cast<unsigned long>(mText->GetTextLength()),
             kReportIndent);
    End();
}

void StudyView::CR() {
    End();
    mText->FocusDraw();
}

void StudyView::End() {
    if (!mText)
        return;
    mText->FocusDraw();
    const SInt32 end = mText->GetTextLength();
    mText->SetTextSelection(end, end);
    mText->SelView();
}

void StudyView::SetRuler(unsigned long start, unsigned long end, int indent) {
    ThrowIf_(mText == nullptr);
    mText->SetTextSelection(SInt32(start), SInt32(end));
    WERuler ruler;
    // With an indent of -16 the left indent is 16 + 16 = 32 points and the first line sits 16 back
    // from it, so paragraphs start at 16 and their wrapped lines hang at 32.
    ruler.leftIndent = (kMargin - indent) * kPoint;
    ruler.rightIndent = kMargin * kPoint;
    ruler.firstLineIndent = indent * kPoint;
    ruler.spaceBefore = 0;
    ruler.spaceAfter = kSpaceAfter * kPoint;
    mText->SetRuler(SInt32(start), SInt32(end),
                    kWTextLeftIndent | kWTextRightIndent | kWTextFirstLineIndent |
                        kWTextSpaceBefore | kWTextSpaceAfter,
                    ruler);
}

void StudyView::SetRuler() {
    ThrowIf_(mText == nullptr);
    const SInt32 end = mText->GetTextLength();
    // This leaves the whole text selected, which SetStyle below relies on, being given no range.
    SetRuler(0, static_cast<unsigned long>(end), kReportIndent);
    TextStyle style;
    style.tsFont = toolbox::FontCatalog::kApplicationFont;
    style.tsFace = 0;
    style.tsSize = kReportTextSize;
    style.tsColor = RGBColor{0, 0, 0};
    mText->SetStyle(kWTextSetFont | kWTextSetFace | kWTextSetSize | kWTextSetColor, style);
}

void StudyView::ToClip(const std::string& text) const {
    toolbox::Pasteboard* board = toolbox::Display::Get().GetPasteboard();
    if (!board)
        return;
    board->Clear();
    board->PutFlavor(FourCC("TEXT"), UnicodeString(text, true).MacRoman());
    board->PutFlavor(FourCC("utf8"), text);
}

// Initialising this constant runs Register during static initialisation, with no explicit call
// needed.
[[maybe_unused]] const bool sRegistered = (StudyView::Register(), true);
