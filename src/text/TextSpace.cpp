// The note text window: its creation, showing a note, the write-back of the pane into the
// note, the remembered place and the window's place on the screen, and the title band.

#include "text/TextSpace.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "foundation/UnicodeString.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/StKeepModified.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "model/Value.h"
#include "platform/UReanimator.h"
#include "platform/USound.h"
#include "text/Exploder.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "text/TextHelper.h"
#include "text/TextPaneLinks.h"
#include "text/TitlePane.h"
#include "text/WText.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/Memory.h"
#include "views/DropButton.h"
#include "views/FablegroveTextPolicy.h"
#include "views/ScriptButton.h"
#include "views/SoundButton.h"
#include "views/TextCommandPolicy.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Engine feature 9: line recalculation held off while a note loads.
constexpr SInt16 kInhibitRecalculation = 9;

const Prefs* PrefsOf(const TextSpace& window) { return window.GetPreferences(); }

Rect Scaled(const Rect& r, double factor) {
    // Each edge is rounded by itself, so a size can differ slightly from the scaled size: edges 5
    // and 10 at 1.5 become 8 and 15, a width of 7.
    const auto scale = [factor](SInt16 v) { return SInt16(std::lround(v * factor)); };
    return Rect{scale(r.top), scale(r.left), scale(r.bottom), scale(r.right)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    // ClampToScreen counts such a window as off the screen.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

TextSpace::TextSpace(ResIDT windowID, const std::string& title, Rect globalBounds,
                     LCommander* superCommander)
    : HypertextView(windowID, title, globalBounds, superCommander) {
    mViewKind = kViewKind;
}

// The helper goes first: it points at the text policy the base owns.
TextSpace::~TextSpace() { mHelper.reset(); }

void TextSpace::Register() {
    // The static keeps the window and pane classes from being registered twice. The view maker and
    // the Exploder's maker below are set again at each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<TextSpace>(r.id, r.title, r.bounds, super);
            });
        TitlePane::RegisterClass();
        FgvWTextView::RegisterClass();
        DropButton::RegisterPaneClasses();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(
        WindowMakers::Set::kBase, kViewKind,
        [](Hypertext* hypertext, Node* note, HypertextDoc* document) -> HypertextView* {
            // Under its document, so that its changes are undone there.
            return CreateTextSpace(hypertext, note, document, true, 0);
        });
    Exploder::SetMaker([](HypertextView* view) { return std::make_unique<Exploder>(view); });
}

TextSpace* TextSpace::CreateTextSpace(Hypertext* hypertext, Node* note, LCommander* super,
                                      unsigned char show, short resourceID) {
    ThrowIfNil_(note);
    // 0 asks for the standard note window.
    if (resourceID == 0)
        resourceID = kWindowID;
    std::unique_ptr<LWindow> window = LWindow::CreateWindow(resourceID, super);
    // The type is checked while the unique_ptr still owns the window, so a resource that builds
    // some other class throws and the window is destroyed.
    auto* view = ThrowIfNil_(dynamic_cast<TextSpace*>(window.get()));
    // The window owns itself from here: closing it deletes it.
    window.release();
    UReanimator::LinkListenerToBroadcasters(view, view);
    view->ForHypertext(hypertext);
    view->SetPreferences(note->GetPreferences());
    const Prefs* prefs = view->GetPreferences();
    // Where places are not remembered for each note, the window opens at the place in the
    // document's preferences, or the note's own when the document has none. An empty rectangle
    // leaves the window where its resource put it. Otherwise DoGoTo sets the place from the note.
    if (prefs && !prefs->mRememberWindowPositions) {
        const Prefs* documentPrefs = hypertext ? hypertext->GetPreferences() : prefs;
        Rect place;
        (documentPrefs ? documentPrefs : prefs)->GetWindowRect(place);
        if (place.right > place.left && place.bottom > place.top)
            view->SetSize(place);
    }
    if (show) {
        view->GoTo(note, 0, false);
        view->Show();
    } else if (view->CanGoTo(note, 0)) {
        // A window that works unseen takes the note without coming to the front.
        view->DoSelect(note, false);
        view->DoGoTo(note, 0);
    }
    return view;
}

void TextSpace::FinishCreateSelf() {
    // The text pane is the one part the window cannot do without, so its absence throws; the
    // content view, title and buttons may be missing and are tested before use. It must be found
    // before SetTextPolicy, which builds the helper on it.
    mPane = ThrowIfNil_(dynamic_cast<FgvWTextView*>(FindPaneByID(kTextPaneID)));
    mDisplay = mPane->AsTextDisplay();
    SetTextPolicy(new FablegroveTextPolicy(this));
    mContent = dynamic_cast<LView*>(FindPaneByID(kContentID));
    // Measured once from the resource's layout: a window ending at 300 with content ending at 284
    // keeps 16 for the button row, and AdjustPanePositions holds that height at each later size.
    if (mContent)
        mBottomMargin = SInt16(std::max(0, GetFrame().bottom - mContent->GetFrame().bottom));
    mTitle = dynamic_cast<AbstractTitlePane*>(FindPaneByID(kTitlePaneID));
    if (mTitle)
        mTitle->SetView(this);
    mSoundButton = dynamic_cast<SoundButton*>(FindPaneByID(kSoundButtonID));
    mScriptButton = dynamic_cast<ScriptButton*>(FindPaneByID(kScriptButtonID));
    if (mSoundButton)
        mSoundButton->AddListener(this);
    if (mScriptButton)
        mScriptButton->AddListener(this);
    mPane->SetViewer(this);
    mPane->AddListener(this);
    SetLatentSub(mPane);
}

void TextSpace::SetTextPolicy(TextPolicy* policy) {
    if (policy == GetTextPolicy())
        return;
    // The old helper is dropped before the base replaces the policy, since it still points at the
    // old one.
    mHelper.reset();
    HypertextView::SetTextPolicy(policy);
    mHelper = std::make_unique<TextHelper>(mPane, policy);
}

CommandPolicy* TextSpace::CreateCommandPolicy() { return new TextCommandPolicy(this); }

FgvWTextView& TextSpace::Pane() const { return *ThrowIfNil_(mPane); }

LPane* TextSpace::GetTextPane() const { return mPane; }

double TextSpace::ScaleFactor() const {
    const Prefs* prefs = PrefsOf(*this);
    return prefs ? prefs->ScaleFactor() : 1.0;
}

// Showing a note

bool TextSpace::IsInView(const Node* note) const { return !note || note == Viewing(); }

bool TextSpace::CanGoInside(const Node* note) const {
    return note && !note->IsAdornment() && note->Son() != nullptr;
}

bool TextSpace::CanGoTo(Node* note, long offset) const {
    if (!note || note->IsRoot())
        return false;
    const Prefs* prefs = PrefsOf(*this);
    Hypertext* hypertext = GetHypertext();
    // With windows kept open, a request for another note is served by that note's own window,
    // scrolled to the offset, and the answer is false so that this window stays as it is. A window
    // that shows nothing yet takes the note itself. Asking is therefore not free of effects.
    if (prefs && prefs->mKeepWindowsOpen && Viewing() && Viewing() != note->Original() &&
        hypertext) {
        if (History* history = hypertext->GetHistory())
            history->Remember(note);
        auto* views = dynamic_cast<FablegroveViews*>(hypertext->ViewMaker());
        if (views) {
            views->TextSpace(note);
            if (auto* other = dynamic_cast<TextSpace*>(views->ViewFor(kViewKind, note->Original())))
                other->ScrollTextTo(offset);
        }
        return false;
    }
    return true;
}

void TextSpace::DoGoTo(Node* note, long offset) {
    Node* current = Viewing();
    Node* target = note ? note->Original() : nullptr;
    // mRemembered is 1 once DoInscribe has saved the pane, so the note shown need not be loaded
    // again. The offset is not applied on this path; a caller that wants it must select and scroll
    // itself, as UpdateAfterInscribe does. mForce overrides the shortcut for one call.
    if (target && target == current && mRemembered == 1 && !mForce)
        return;
    mForce = false;
    // The sound of the note being left is stopped before the view changes, also when nothing is to
    // be shown next.
    if (current)
        if (SoundPolicy* sound = current->GetSoundPolicy())
            sound->StopSound();
    GetCommands()->ClearFindString();
    if (!target) {
        ClearText();
        return;
    }
    const bool canEdit = CanEdit();
    if (mSoundButton)
        mSoundButton->CanEdit(canEdit);
    if (mScriptButton)
        mScriptButton->CanEdit(canEdit);
    ChooseColors(target);
    SetParent(target);
    // Read before the window may be hidden below, because it decides whether to show it again
    // after the load.
    const bool wasVisible = IsVisible();
    if (RememberWindowPosition()) {
        // A window about to jump to another note's place is hidden first, so that the old text is
        // not seen there. For the same note it stays up.
        if (target != current)
            Hide();
        SetSize(GetWindowPositionFor(target));
    } else {
        Refresh();
    }
    // The pane is made editable for the load even where the note cannot be edited; CanEdit decides
    // again straight afterwards.
    mDisplay->BeEditable(true);
    {
        // The braces end the hold as soon as the text is in, before the selection and scrolling
        // below.
        StFeatureFlag inhibit(kInhibitRecalculation, kWEFeatureSet, mPane);
        mDisplay->ForNode(target);
    }
    mDisplay->BeEditable(CanEdit());
    if (mSoundButton)
        mSoundButton->HasSound(target->GetSoundPolicy()->HasSound());
    if (mScriptButton)
        mScriptButton->HasScript(target->GetScriptingPolicy()->HasScript());
    if (wasVisible)
        Show();
    mDisplay->Select(TextSpan(offset, 0));
    ScrollTextTo(offset);
    SetWindowTitle();
    // The state now describes a fresh showing: nothing written back, no links to restore and
    // nothing edited. mEdited is cleared after the load, so that nothing set while loading passes
    // for typing.
    mStart = mEnd = offset;
    mRememberedNote = target;
    mEdited = false;
    mLinksRestore = false;
    mRemembered = 0;
    mDisplay->BeEditable(canEdit);
    const Prefs* prefs = PrefsOf(*this);
    // Sound and script come last, when the window already shows the note in full.
    if (prefs && prefs->mSoundOn)
        target->GetSoundPolicy()->PlaySound();
    if (prefs && prefs->mRunScriptsAutomatically)
        RunScriptOf(target);
}

void TextSpace::RunScriptOf(Node* note) {
    Hypertext* hypertext = GetHypertext();
    // The document decides whether commands may run at all; a note without a document never runs
    // its script from here.
    if (!note || !hypertext || !hypertext->MayRunCommands())
        return;
    if (ScriptingPolicy* scripting = note->GetScriptingPolicy();
        scripting && scripting->HasScript())
        scripting->PlayScript();
}

bool TextSpace::IsUpdateNeeded(const Node* note, unsigned long flags) {
    // No note stands for a change of unknown extent, so the window redraws.
    if (!note)
        return true;
    // Changes to notes other than the one shown are ignored.
    if (!Viewing() || note != Viewing())
        return false;
    if (flags & Node::kChangeLinks)
        return true;
    if (note == GetParentNode())
        return (flags & (Node::kChangeHidden | Node::kChangeNote)) != 0;
    return false;
}

void TextSpace::DoRedraw(const Node*) {
    SetTitlePane();
    if (mDisplay && mDisplay->Links())
        mDisplay->Links()->UpdateLinks(Viewing());
}

// Writing back

void TextSpace::DoInscribe(Node* given) {
    if (!given || !mPane)
        return;
    Node* note = given->Original();
    const TextSpan selection = mDisplay->GetSelection();
    // A window that cannot edit only remembers the selection and scroll place. Nothing is written
    // to the note, and mRemembered still becomes 1, so the same note is not loaded again
    // needlessly.
    if (!CanEdit()) {
        mStart = selection.Start();
        mEnd = selection.End();
        mRememberedNote = note;
        mScroll = mDisplay->GetScrollPosition().y;
        mRemembered = 1;
        return;
    }
    // A hidden note is left untouched, and the remembered place stays as it was.
    if (note->IsHidden())
        return;
    if (mTitle && ShowTitle()) {
        // An editable title keeps what was typed into it as the title.
        mTitle->CloseEditor();
        // The editor is closed first, so that the title read below includes what was just typed;
        // the note is renamed only when that differs from its name.
        LCommander::SwitchTarget(mPane);
        if (mTitle->GetText() != note->Name())
            DoRename(mTitle->GetText());
    }
    // Copied because mEdited is cleared inside the block, while the choice after it still depends
    // on the old value.
    const bool edited = mEdited;
    {
        // The stamp, the window place and the text are all set under this guard, so the views hear
        // of them together through the one Changed at the end.
        StIgnoreChanges ignore(note);
        if (mEdited) {
            note->StampModified();
            if (Hypertext* hypertext = GetHypertext())
                hypertext->SetModified(true);
            mEdited = false;
        }
        RememberWindowPosition(note);
        mStart = selection.Start();
        mEnd = selection.End();
        mRememberedNote = note;
        mDisplay->FocusDraw(nullptr);
        mScroll = mDisplay->GetScrollPosition().y;
        // Leaves word for UpdateAfterInscribe to restore the note's links once.
        mLinksRestore = true;
        mRemembered = 1;
        note->LinksNeedToBeRestored(true);
        mPane->InscribeInto(note, ScaleFactor());
    }
    // Unedited text goes back as it was: the views show it again, the document is no different.
    std::optional<StKeepModified> unchanged;
    // An optional, because the guard is needed only for unedited text yet must outlive this if and
    // still stand while Changed runs.
    if (!edited)
        unchanged.emplace(GetHypertext());
    note->Changed(Node::kChangeText);
}

void TextSpace::UpdateAfterInscribe() { UpdateAfterInscribe(mStart, mEnd); }

void TextSpace::UpdateAfterInscribe(const TextSpan& span) {
    UpdateAfterInscribe(span.Start(), span.End());
}

void TextSpace::UpdateAfterInscribe(long start, long end) {
    Node* note = Viewing();
    if (!note)
        return;
    // Nothing has been written back since the note was shown, so the pane is current and only the
    // selection and scroll place are set.
    if (note == mRememberedNote && mRemembered == 0) {
        // An end before the start gives an insertion point at the start; the difference would
        // otherwise become a huge length.
        mDisplay->Select(TextSpan(start, std::max(0L, end - start)));
        ScrollTextTo(start);
        return;
    }
    RememberWindowPosition(note);
    // The flag is cleared after one restoration, so repeated calls after the same write-back do
    // not restore again.
    if (mLinksRestore) {
        note->LinksNeedToBeRestored(true);
        note->RestoreLinks(-1);
        mLinksRestore = false;
    }
    // DoGoTo can play the note's sound and run its script. Both guards span the call, because
    // showing the same note again is not a new visit.
    StBeQuiet quiet;
    StInhibitScripts noScripts(GetHypertext());
    DoGoTo(note, start);
    mDisplay->FocusDraw(nullptr);
    // Set again here because DoGoTo returns early for a note already written back, and otherwise
    // leaves just an insertion point instead of the whole range.
    mDisplay->Select(TextSpan(start, std::max(0L, end - start)));
    ScrollTextTo(start);
}

// Window place

Rect TextSpace::GetWindowPositionFor(Node* note) const {
    ThrowIf_(note == nullptr);
    return note->GetWindowPosition();
}

bool TextSpace::RememberWindowPosition() const {
    const Prefs* prefs = PrefsOf(*this);
    return prefs && prefs->mRememberWindowPositions;
}

void TextSpace::GetScaledWindowPlace(Rect& rect) const {
    // The inverse of the scaling in SetSize: a window 900 wide at scale 1.5 is stored as 600, so a
    // stored place does not depend on the scale in use.
    rect = Scaled(GetGlobalBounds(), 1.0 / ScaleFactor());
}

void TextSpace::RememberWindowPosition(Node* note) {
    if (!note || !RememberWindowPosition())
        return;
    Rect place;
    GetScaledWindowPlace(place);
    const Rect stored = note->GetWindowPosition();
    // An unmoved window ends here, which spares the note a Changed that would set the views to
    // work for nothing.
    if (stored.left == place.left && stored.top == place.top && stored.right == place.right &&
        stored.bottom == place.bottom)
        return;
    // Where the window stands is saved with the note, yet moving it changes no document.
    StKeepModified unchanged(GetHypertext());
    note->SetWindowPosition(place);
    note->Changed(Node::kChangeText);
}

Rect TextSpace::ClampToScreen(Rect r, const Rect& screen) {
    // Both edges move together, so the size is kept until the cutting at the end.
    const auto moveV = [&](int dv) {
        r.top = SInt16(r.top + dv);
        r.bottom = SInt16(r.bottom + dv);
    };
    const auto moveH = [&](int dh) {
        r.left = SInt16(r.left + dh);
        r.right = SInt16(r.right + dh);
    };
    // These two rules hold for every window: its top lies neither above the screen nor lower than
    // 100 above its bottom. On a screen from 0 to 800, a top of 760 moves up to 700.
    if (r.top < screen.top)
        moveV(screen.top - r.top);
    if (r.top > screen.bottom - 100)
        moveV(screen.bottom - 100 - r.top);
    // A window that still shows in part is left hanging over the edge; only one wholly off the
    // screen is brought in.
    if (!Overlaps(r, screen)) {
        if (r.bottom > screen.bottom)
            moveV(screen.bottom - r.bottom);
        if (r.right > screen.right)
            moveH(screen.right - r.right);
        // Top and left are put right after bottom and right, so a window larger than the screen
        // keeps its top left corner in view. On a screen 1000 wide, 1200 to 2700 moves to -500 to
        // 1000, then to 0 to 1500, and is cut to 1000 below.
        if (r.top < screen.top)
            moveV(screen.top - r.top);
        if (r.left < screen.left)
            moveH(screen.left - r.left);
        r.right = std::min(r.right, screen.right);
        r.bottom = std::min(r.bottom, screen.bottom);
        // The minimum size is applied last and wins over the cut, even if the window then passes
        // the edge again.
        if (r.right - r.left < kMinimumWidth)
            r.right = SInt16(r.left + kMinimumWidth);
        if (r.bottom - r.top < kMinimumHeight)
            r.bottom = SInt16(r.top + kMinimumHeight);
    }
    return r;
}

void TextSpace::SetSize(const Rect& rect) {
    // The rectangle given is unscaled, as notes and preferences store it.
    Rect r = Scaled(rect, ScaleFactor());
    if (toolbox::Display* display = toolbox::Display::Installed()) {
        const std::vector<Rect> screens = display->AvailableBounds();
        if (!screens.empty()) {
            // The screen the rectangle's top left lies on, else the main one.
            Rect screen = screens.front();
            for (const Rect& s : screens)
                if (r.left >= s.left && r.left < s.right && r.top >= s.top && r.top < s.bottom) {
                    screen = s;
                    break;
                }
            // A margin of 2 is kept free on each side. Without a display or a screen list the
            // rectangle is used as it is.
            const Rect inset{SInt16(screen.top + 2), SInt16(screen.left + 2),
                             SInt16(screen.bottom - 2), SInt16(screen.right - 2)};
            r = ClampToScreen(r, inset);
        }
    }
    // The bounds come first, since the panes are laid out from the window's new frame.
    DoSetBounds(r);
    AdjustPanePositions();
}

// The title band

bool TextSpace::ShowTitle() const {
    const Prefs* prefs = PrefsOf(*this);
    return prefs && prefs->mShowTitle;
}

PColor TextSpace::TitleForegroundColor() const {
    const Prefs* prefs = PrefsOf(*this);
    return prefs ? PColor(prefs->mTitleForegroundColor) : PColor(0xFFFF, 0xFFFF, 0xFFFF);
}

PColor TextSpace::TitleBackgroundColor() const {
    const Prefs* prefs = PrefsOf(*this);
    return prefs ? PColor(prefs->mTitleBackgroundColor) : PColor(0, 0, 0);
}

void TextSpace::SetTitlePane() {
    // A title being typed is left alone, or the note's stored name would replace it.
    if (!mTitle || mTitle->IsEditing())
        return;
    Node* note = Viewing();
    if (!note) {
        mTitle->Clear();
        return;
    }
    const Prefs* prefs = PrefsOf(*this);
    std::string font = prefs ? prefs->mTitleFont : std::string();
    // The note's own font attribute wins over the one in the preferences.
    if (note->HasAttribute("TitleFont"))
        font = note->GetString("TitleFont");
    mTitle->SetColors(TitleForegroundColor(), TitleBackgroundColor(), false);
    mTitle->Font(font);
    const int size = prefs ? prefs->mTitleSize : 1;
    // Size 2 gives text of 26; AdjustPanePositions makes the band 36 for it, always 10 more than
    // the text.
    mTitle->TextSize(12 * size + 2);
    mTitle->TopMargin(2);
    switch (prefs ? prefs->mTitleJust : 0) {
    case 1:
        mTitle->Align(0);
        break;
    case 2:
        mTitle->Align(1);
        break;
    case 3:
        mTitle->Align(-1);
        break;
    // Any other value leaves the title's alignment as it was.
    default:
        break;
    }
    mTitle->Set(note, "Name");
}

void TextSpace::AdjustPanePositions() {
    if (!mContent)
        return;
    const Rect window = GetFrame();
    const SInt16 width = SInt16(window.right - window.left);
    const SInt16 height = SInt16(window.bottom - window.top);
    const SInt16 bottomMargin = mBottomMargin;
    // The pane's place in the port is noted before its parent moves, so that the shift can be
    // worked out afterwards.
    Rect paneBefore{};
    if (mPane)
        mPane->CalcPortFrameRect(paneBefore);
    LPane* titleView = mTitle ? mTitle->View() : nullptr;
    SInt16 top = 0;
    if (ShowTitle() && titleView) {
        const Prefs* prefs = PrefsOf(*this);
        top = SInt16(12 * (prefs ? prefs->mTitleSize : 1) + 12);
        titleView->PlaceInSuperFrameAt(0, 0);
        titleView->ResizeFrameTo(width, top);
        titleView->Show();
    } else if (titleView) {
        titleView->Hide();
    }
    mContent->PlaceInSuperFrameAt(0, top);
    // With a height of 400, a title band of 36 and a bottom margin of 16, the text gets 348. A
    // window too low for both gets 0, not a negative height.
    mContent->ResizeFrameTo(width, SInt16(std::max(0, height - top - bottomMargin)));
    // The buttons keep to the row below the text.
    for (LPane* button : {static_cast<LPane*>(mSoundButton), static_cast<LPane*>(mScriptButton)})
        if (button)
            button->PlaceInSuperFrameAt(button->GetFrame().left, SInt16(height - bottomMargin));
    if (mPane) {
        Rect paneAfter{};
        mPane->CalcPortFrameRect(paneAfter);
        // The pane is told how far its parent carried it: when a band of 36 appears, it moves 36
        // down.
        mPane->MovedWithSuperView(paneAfter.left - paneBefore.left, paneAfter.top - paneBefore.top);
        const Rect inside = mContent->GetFrame();
        const Rect frame = mPane->GetFrame();
        // Resized by the difference, so the pane fills the content view exactly and a second call
        // changes nothing.
        mPane->ResizeFrameBy(SInt16(inside.right - inside.left - (frame.right - frame.left)),
                             SInt16(inside.bottom - inside.top - (frame.bottom - frame.top)),
                             false);
    }
    Refresh();
}

void TextSpace::SetPreferencesSelf() {
    // Preferences can arrive before the pane has been found; there is nothing to lay out then.
    if (!mPane)
        return;
    AdjustPanePositions();
    const Prefs* prefs = PrefsOf(*this);
    mPane->SetCheckAsYouType(prefs && prefs->mDynamicSpelling);
    if (ShowTitle() && mTitle) {
        SetTitlePane();
        if (LPane* view = mTitle->View()) {
            view->Show();
            view->Refresh();
        }
    } else {
        Refresh();
    }
    // Puts back the last remembered selection and scroll place once the new layout stands.
    UpdateAfterInscribe();
}

void TextSpace::SetWindowTitle() {
    HypertextView::SetWindowTitle();
    if (mTitle && mTitle->View()) {
        if (ShowTitle()) {
            SetTitlePane();
            mTitle->View()->Show();
        } else {
            mTitle->View()->Hide();
        }
    }
    // The band takes its height from the text, so the panes are laid out again whenever it may
    // have come or gone.
    AdjustPanePositions();
}

std::string TextSpace::WindowTitle() const {
    const Node* note = Viewing();
    const std::string name = note ? note->DisplayName() : std::string();
    // The fallback serves both a window without a note and a note whose name is empty.
    return name.empty() ? std::string("Untitled note") : name;
}
