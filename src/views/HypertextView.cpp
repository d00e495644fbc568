/*
 * Ties a window to its document model, the note it shows and its policies, and keeps the
 * document's list of views in step with the window's life. A move runs from GoTo through DoSelect,
 * which settles document, selection and history, to the DoGoTo hook, where subclasses show the
 * note. IgnoringChanges also closes a window whose note has become hidden, at once or from a later
 * SpendTime. Both ways of closing deactivate and hide the window before it leaves the document,
 * because leaving can close the document and end the model.
 */
#include "views/HypertextView.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "foundation/Change.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/MapPane.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/AppleEvents.h"
#include "views/CommandPolicy.h"
#include "views/MapPolicy.h"
#include "views/NoTextPolicy.h"
#include "views/Toolbar.h"
#include "views/ViewMenu.h"

namespace {

// The change flags of a new name and of a move to another container.
constexpr unsigned long kNameChanged = 1;
constexpr unsigned long kStructureChanged = 64;

} // namespace

// The map and command policies are not made here: their creators are virtual, and a call from a
// constructor would not reach a subclass's version. The getters make them on first use.
HypertextView::HypertextView(ResIDT windowID, const std::string& title, Rect globalBounds,
                             LCommander* superCommander)
    : LWindow(windowID, title, globalBounds, superCommander), EPane(this),
      mTypeahead(std::make_unique<Typeaheader>(this)),
      mWindowPolicy(std::make_unique<Window>(this)),
      mTextPolicy(std::make_unique<NoTextPolicy>(this)), mPreferences(Prefs::Get()) {
    // A window starts inactive, so that its first activation installs its menus.
    LPane::Deactivate();
}

// Listeners hear of the end while the policies still exist. The model is read last, so a window
// whose document has closed must have forgotten it by then, as LeaveHypertext sees to.
HypertextView::~HypertextView() {
    LWindow::Hide();
    BroadcastMessage(kWindowDying, this);
    mTextPolicy.reset();
    mMapPolicy.reset();
    mWindowPolicy.reset();
    mCommandPolicy.reset();
    mTypeahead.reset();
    // Only unlisted here: a window destroyed without closing does not close its document.
    if (HypertextDoc* doc = mHypertext ? mHypertext->GetDocument() : nullptr)
        doc->Views()->Remove(this);
}

// A null model attaches nothing and leaves the window free for a later attachment.
void HypertextView::ForHypertext(Hypertext* hypertext) {
    ThrowIf_(mHypertext != nullptr);
    mHypertext = hypertext;
    if (!hypertext)
        return;
    hypertext->AddView(this);
    SetModified(hypertext->IsModified());
}

void HypertextView::SetPreferences(const Prefs* prefs) {
    mPreferences = prefs;
    SetPreferencesSelf();
}

void HypertextView::SetModified(bool on) { SetModifiedMark(on); }

// True without a document as well, so a true answer does not promise that there is a model to
// edit.
bool HypertextView::CanEdit() const { return !mHypertext || mHypertext->CanEdit(); }

bool HypertextView::IsIn(HypertextDoc* doc) const {
    return !doc || (mHypertext && mHypertext->GetDocument() == doc);
}

bool HypertextView::LayoutIsEnabled() const {
    return mHypertext && mHypertext->GetLayoutIsEnabled();
}

SelectionPolicy* HypertextView::Selection() const {
    return mHypertext ? mHypertext->Selection() : nullptr;
}

Node* HypertextView::GetSelectedCell() const {
    SelectionPolicy* selection = Selection();
    return selection ? selection->GetSelectedCell() : nullptr;
}

NodeVector HypertextView::GetSelectedCells() const {
    SelectionPolicy* selection = Selection();
    return selection ? selection->GetSelectedCells() : NodeVector();
}

void HypertextView::SetSelection(Node* note) {
    ThrowIfNil_(mHypertext);
    if (SelectionPolicy* selection = Selection())
        selection->SetSelection(note, false);
}

bool HypertextView::IsInView(const Node* note) const {
    // The null note stands for everything and is in view even when the window has no parent note.
    return !note || (mParent && note->IsDescendedFrom(mParent));
}

bool HypertextView::CanGoTo(Node* note, long) const { return note != nullptr; }

bool HypertextView::CanGoInside(const Node* note) const {
    if (!note)
        return true;
    return !note->IsAdornment() && !note->IsAlias();
}

bool HypertextView::InPlaceEditing(const Node*) const {
    return mPreferences && mPreferences->mInPlaceEditing != 0;
}

int HypertextView::CurrentFont() const {
    // The cast is needed because GetMapPolicy may have to make the policy: asking for the font can
    // change the view.
    return const_cast<HypertextView*>(this)->GetMapPolicy()->Font();
}

std::string HypertextView::ViewFont() const {
    return mPreferences ? mPreferences->mHTMLViewFont : std::string();
}

int HypertextView::ViewFontSize() const {
    return mPreferences ? mPreferences->GetHTMLViewFontSize() : 0;
}

std::string HypertextView::WindowTitle() const {
    return mParent ? mParent->DisplayName() : std::string();
}

bool HypertextView::MapPaneIsTarget() const {
    MapPane* pane = GetMapPane();
    // The target is held as a commander, so the pane is compared through its commander side.
    return pane && LCommander::GetTarget() == dynamic_cast<LCommander*>(pane);
}

toolbox::PrintSpec* HypertextView::GetPrintSpec() const {
    HypertextDoc* doc = mHypertext ? mHypertext->GetDocument() : nullptr;
    return doc ? &doc->GetPrintSpec() : nullptr;
}

void HypertextView::Print() {
    toolbox::PrintSpec* spec = GetPrintSpec();
    if (!spec)
        return;
    toolbox::PrintSession session(*spec);
    if (!session.ShowPrintDialog(GetDescriptor()))
        return;
    AERecordEvent(kCoreEventClass, kAEPrintDocuments, GetDescriptor());
    mPrinting = true;
    // The flag has to drop after a failure too, or ScaleForPrinting would go on answering printer
    // dots for the screen.
    try {
        DoPrint();
    } catch (...) {
        mPrinting = false;
        throw;
    }
    mPrinting = false;
}

double HypertextView::ScaleForPrinting(double s) const {
    toolbox::PrintSpec* spec = GetPrintSpec();
    if (!mPrinting || !spec)
        return s;
    const double requested = RequestedPrintScale(*spec);
    // With a highest resolution four times that of the screen, a size of 10 becomes 40 dots, and a
    // requested factor of 2 brings it to 20. Asking for the resolution also sets it in the
    // document's page format.
    const double dots =
        s * HighestPrintResolution(*spec) / toolbox::PrintSession::kScreenResolution;
    // A format without a scale prints at full size.
    return requested > 0 ? dots / requested : dots;
}

SInt16 HypertextView::HighestPrintResolution(toolbox::PrintSpec& spec) const {
    toolbox::PrintSession session(spec);
    session.SetResolution(session.HighestResolution());
    session.ValidatePageFormat();
    // Read back after validation instead of answering the value that was asked for.
    return spec.resolution;
}

SInt16 HypertextView::CurrentResolution(toolbox::PrintSpec& spec) const {
    toolbox::PrintSession session(spec);
    session.ValidatePageFormat();
    return spec.resolution;
}

double HypertextView::RequestedPrintScale(const toolbox::PrintSpec& spec) const {
    // A scale of 200 gives a factor of 2.
    return spec.scale / 100;
}

void HypertextView::SetWindowPolicy(Window* policy) {
    // The view owns its policies. Resetting the pointer to the policy it already holds would
    // delete that policy and keep a dangling pointer; the other three setters make the same test.
    if (policy != mWindowPolicy.get())
        mWindowPolicy.reset(policy);
}

void HypertextView::SetTextPolicy(TextPolicy* policy) {
    if (policy != mTextPolicy.get())
        mTextPolicy.reset(policy);
}

MapPolicy* HypertextView::GetMapPolicy() {
    if (!mMapPolicy)
        mMapPolicy.reset(CreateMapPolicy());
    return mMapPolicy.get();
}

// Null drops the policy, and the next GetMapPolicy makes a fresh one. The command policy works the
// same way.
void HypertextView::SetMapPolicy(MapPolicy* policy) {
    if (policy != mMapPolicy.get())
        mMapPolicy.reset(policy);
}

CommandPolicy* HypertextView::GetCommands() {
    if (!mCommandPolicy)
        mCommandPolicy.reset(CreateCommandPolicy());
    return mCommandPolicy.get();
}

void HypertextView::SetCommandPolicy(CommandPolicy* policy) {
    if (policy != mCommandPolicy.get())
        mCommandPolicy.reset(policy);
}

MapPolicy* HypertextView::CreateMapPolicy() { return new MapPolicy(this); }

CommandPolicy* HypertextView::CreateCommandPolicy() { return new CommandPolicy(this); }

void HypertextView::ValidateAll() {
    if (mHypertext)
        mHypertext->ValidateViews();
}

void HypertextView::UpdateMenus() { LCommander::sUpdateCommandStatus = true; }

void HypertextView::UpdateScreen() { FlushPortBuffer(); }

void HypertextView::ListenTo(long paneID) { ListenToControl(paneID); }

void HypertextView::SetWindowTitle() {
    SetUTF8Descriptor(WindowTitle());
    if (mHypertext)
        mHypertext->UpdateViewManager(this);
}

// Changes only the pointer. Title, selection and redrawing are left to the caller, as ExpandView
// does by going on to GoTo. Without a document a null note stays null.
void HypertextView::SetParent(Node* note) {
    if (!note && mHypertext)
        note = mHypertext->Root();
    if (note != mParent)
        mParent = note;
}

void HypertextView::GoTo(Node* note, long anchor, bool) {
    if (!CanGoTo(note, anchor))
        return;
    // Selecting comes first because it may move the window to the note's own document, which
    // DoGoTo then finds in place.
    DoSelect(note, false);
    DoGoTo(note, anchor);
    Select();
}

void HypertextView::GoToOriginal(Node* note) {
    if (note)
        GoTo(note->Original(), 0, true);
}

void HypertextView::DoSelect(Node* note, bool extend) {
    Hypertext* other = note ? note->GetHypertext() : nullptr;
    // A note of another document takes the window along: it leaves the old list, adopts the new
    // document's preferences if there are any, and joins the new list through AddView below.
    if (other && other != mHypertext) {
        if (mHypertext && mHypertext->HasView(this))
            mHypertext->RemoveView(this);
        if (const Prefs* prefs = other->GetPreferences())
            mPreferences = prefs;
        SetPreferencesSelf();
        mHypertext = other;
    }
    // Choosing the note already shown leaves its pending edits alone.
    if (note != Viewing())
        Inscribe();
    if (!mHypertext)
        return;
    if (SelectionPolicy* selection = mHypertext->Selection())
        selection->SetSelection(note, extend);
    mHypertext->AddView(this);
    if (History* history = mHypertext->GetHistory())
        history->Remember(note);
}

void HypertextView::Inscribe() {
    Node* note = Viewing();
    // The shown note is not owned and may have left the model, so the model is asked for it before
    // DoInscribe touches it.
    if (note && mHypertext && mHypertext->HasNode(note))
        DoInscribe(note);
}

void HypertextView::ExpandView() {
    if (!mParent || mParent->IsRoot())
        return;
    SetParent(mParent->Father());
    ExpandViewSelf(GetSelectedCell());
}

void HypertextView::ExpandViewSelf(Node* note) { GoTo(note, 0, false); }

void HypertextView::DoHoist(Node* note) {
    if (note)
        SetParent(note);
}

bool HypertextView::CanUnhoist() const { return mParent && !mParent->IsRoot(); }

void HypertextView::DoUnhoist() {
    // Climbs one level a pass: a window on A, inside B, inside the root, needs two passes.
    while (CanUnhoist()) {
        Node* before = mParent;
        ExpandView();
        // A window that does not climb would never get there.
        if (mParent == before)
            break;
    }
}

bool HypertextView::IgnoringChanges() {
    // A window on its way out answers here, so a further delivery cannot start a second close.
    if (mClosing || mCloseWhenIdle || !mHypertext || !mHypertext->HasView(this))
        return true;
    if (!mParent || !mParent->IsHidden())
        return false;
    if (ClosingEndsDocument()) {
        // The document would go in the middle of its own delivery; the window closes as soon
        // as the delivery is over.
        mCloseWhenIdle = true;
        // Idling stops when a window is deactivated; repeating brings SpendTime to an inactive
        // window too.
        StartRepeating();
        return true;
    }
    // Closing may destroy the window, so nothing after this touches a member.
    DoClose();
    return true;
}

bool HypertextView::ClosingEndsDocument() const {
    HypertextDoc* doc = mHypertext ? mHypertext->GetDocument() : nullptr;
    return doc && doc->Views()->CountDocumentWindows(doc) <= 1;
}

void HypertextView::Update(const Node* note) {
    if (!note || IsInView(note)) {
        PrepareToUpdate();
        Refresh();
    }
    // The title comes from the parent note's name, so a change to some other note in view redraws
    // the contents and leaves the title alone.
    if (!note || note == mParent || note == Viewing())
        SetWindowTitle();
}

void HypertextView::RefreshLayout(const Node* note) {
    if (!note || note == mParent)
        SetWindowTitle();
    DoRedraw(note);
}

void HypertextView::DoRedraw(const Node* note) {
    if (!note || note == mParent)
        SetWindowTitle();
}

bool HypertextView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    if (!note)
        return true;
    // Tested apart from IsInView, which a subclass may override to leave the window's own note
    // out.
    if (note == mParent && (flags & (kNameChanged | kStructureChanged)))
        return true;
    return IsInView(note);
}

bool HypertextView::IsLayoutNeeded(const Node* note, unsigned long flags) {
    if (!note)
        return true;
    if (note == mParent && (flags & kStructureChanged))
        return true;
    // The layout flags 0x262 contain the structure flag 64 but not the name flag 1, so a rename
    // alone asks for an update and no layout.
    if (!(flags & kLayoutFlags))
        return false;
    return note == mParent || IsInView(note);
}

void HypertextView::ActivateSelf() {
    if (Toolbar* toolbar = mHypertext ? mHypertext->GetToolbar() : nullptr) {
        // Keeps a window that is activated again from being listed twice.
        if (!toolbar->HasListener(this))
            toolbar->AddListener(this);
        if (mPreferences && mPreferences->mToolbarVisible)
            toolbar->ShowSelf();
        else
            toolbar->HideSelf();
    }
    LWindow::ActivateSelf();
    if (mHypertext)
        mHypertext->Activating(this);
    AddMenus();
    StartIdling();
}

void HypertextView::DeactivateSelf() {
    StopIdling();
    // Found through Toolbar::Current instead of the model, so a window without a document can
    // still stop listening.
    if (Toolbar* toolbar = Toolbar::Current(); toolbar && toolbar->HasListener(this))
        toolbar->RemoveListener(this);
    RemoveMenus();
    LWindow::DeactivateSelf();
}

// The two flags pair each installation with one removal. A repeated call adds nothing, and
// RemoveMenus goes by what was installed even if the preferences or the right to edit have changed
// since.
void HypertextView::AddMenus() {
    if (mPreferences && mPreferences->mAllowViews && !mViewMenuInstalled) {
        ViewMenu::Install();
        mViewMenuInstalled = true;
    }
    if (mHypertext && HasColorMenu() && CanEdit() && !mColorMenuInstalled) {
        mHypertext->InstallMenus();
        mColorMenuInstalled = true;
    }
}

void HypertextView::RemoveMenus() {
    if (mViewMenuInstalled) {
        ViewMenu::Remove();
        mViewMenuInstalled = false;
    }
    if (mColorMenuInstalled) {
        if (mHypertext)
            mHypertext->RemoveMenus();
        mColorMenuInstalled = false;
    }
}

void HypertextView::PrepareToClose(bool inscribe) {
    if (inscribe)
        Inscribe();
    // Has to happen while mHypertext is still set, since RemoveMenus takes the colour menus out
    // through it.
    Deactivate();
    LWindow::Hide();
    // GetMapPolicy makes a policy here if the window never needed one before.
    GetMapPolicy()->UpdateScrollPosition();
}

// False means that the window was not listed or that the document goes on without it. The model
// pointer is then kept, which lets AttemptClose list the window again after a refusal.
bool HypertextView::LeaveHypertext() {
    if (!mHypertext || !mHypertext->HasView(this))
        return false;
    if (!mHypertext->RemoveView(this))
        return false;
    // The document closed with its last window; its model is gone.
    mHypertext = nullptr;
    mParent = nullptr;
    return true;
}

void HypertextView::DoClose() {
    // Set before anything is written, so that IgnoringChanges turns away what the window's own
    // closing causes.
    mClosing = true;
    if (mParent && mHypertext) {
        // The batch ends while the document is still open: what closing writes reaches the
        // other windows, and this one hears none of it.
        StChanges batch(mHypertext);
        PrepareToClose(true);
    } else {
        // Without a note and a document there is nothing to inscribe and no batch to open.
        PrepareToClose(false);
    }
    LeaveHypertext();
    LWindow::DoClose();
}

void HypertextView::AttemptClose() {
    // Unlike DoClose, this drops the open editor and inscribes nothing.
    CancelEditor();
    {
        // The block ends the batch before LeaveHypertext, which may end the model.
        StChanges batch(mParent);
        PrepareToClose(false);
    }
    LeaveHypertext();
    LCommander* super = GetSuperCommander();
    if (super && !super->AllowSubRemoval(this)) {
        // Refused: the window stays open, shown and hearing changes.
        Show();
        // Null when leaving closed the document; there is then no list to rejoin.
        if (mHypertext)
            mHypertext->AddView(this);
        return;
    }
    LWindow::DoClose();
}

void HypertextView::SpendTime(const EventRecord&) {
    // The late close that IgnoringChanges asked for. Repeating stops first because DoClose may
    // destroy the window, and the return keeps the typeahead from being touched afterwards.
    if (mCloseWhenIdle) {
        StopRepeating();
        DoClose();
        return;
    }
    mTypeahead->Update();
}
