/*
 * Ties one model to its windows, preferences, undo list, agents and trust, and carries the
 * document from opening to closing. Create makes the document and Open fills it: OpenFile picks
 * the reader, the reader installs preferences and model through SetPrefs and SetFile, and the
 * windows come last. Window work is handed to the view manager. Closing can start from Close or
 * from RemoveView when the last window goes, and mClosing keeps the two from setting each other
 * off. The model may be null between steps, so many methods test for it.
 */
#include "document/HypertextDoc.h"

#include "app/Prefs.h"
#include "document/CMultipleUndoer.h"
#include "document/DocumentTrust.h"
#include "document/LarchWriter.h"
#include "document/ViewManager.h"
#include "exchange/FgvFile.h"
#include "foundation/SFile.h"
#include "hypertext/AgentManager.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/Views.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PDialog.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"
#include "views/Toolbar.h"

#include <vector>

// Shared by all documents and used to number untitled ones; Discard gives a number back when
// opening fails.
SInt32 HypertextDoc::sDocumentCount = 0;

HypertextDoc::HypertextDoc(LCommander* superCommander)
    : LDocument(superCommander), mViews(std::make_unique<ViewManager>()),
      mAgentManager(std::make_unique<NullAgentManager>()), mPrefs(Prefs::Get()->Clone()),
      mTrust(std::make_unique<DocumentTrust>()) {
    // The base class's model: a subclass's override is not yet in place while this runs.
    mHypertext = HypertextDoc::CreateHypertext();
    // The preferences refer to the model, so they are bound again whenever either is replaced;
    // SetFile and SetPrefs both do this.
    mPrefs->ForHypertext(mHypertext.get());
    mUndoer = new CMultipleUndoer;
    AddAttachment(mUndoer);
    // A document without a commander above it counts as a test and takes no untitled number.
    mTesting = superCommander == nullptr;
    if (!mTesting)
        ++sDocumentCount;
    LarchWriter::NameDocumentExtensions();
}

HypertextDoc* HypertextDoc::Create(LCommander* superCommander, SFile& file, bool restore) {
    auto* doc = new HypertextDoc(superCommander);
    // Open has already deleted the document when it returns false or throws, so the pointer must
    // not be used or deleted here.
    return doc->Open(file.GetSpecifier(), restore) ? doc : nullptr;
}

bool HypertextDoc::Open(const FSSpec& spec, bool restore) {
    // OpenFile reports success by whether a model is set, so the blank one from the constructor
    // must be gone before it runs.
    mHypertext.reset();
    CleanupRules();
    SFile file(spec);
    bool opened = false;
    try {
        opened = OpenFile(file);
    } catch (...) {
        // Nothing half-read stays behind in a live document.
        mHypertext.reset();
        Discard();
        throw;
    }
    if (!opened) {
        mHypertext.reset();
        // The object no longer exists after this call; nothing below may touch a member.
        Discard();
        return false;
    }
    ShowToolbar();
    // The question comes last, so the user is asked only when reminders are wanted and this file
    // has a history to read.
    if (mPrefs->mReadingReminders && mHypertext->GetHistory() &&
        mHypertext->GetHistory()->CanReadFrom(file) && AskReadHistory())
        mHypertext->GetHistory()->FromFile(file, mHypertext.get());
    if (restore)
        RestoreViews();
    // Done last, so that reading the history and restoring windows cannot leave a newly opened
    // document marked as changed.
    SetModified(false);
    return true;
}

void HypertextDoc::Discard() {
    // A document that never opened takes no number from the untitled ones after it.
    if (!mTesting && !IsTips() && sDocumentCount > 0)
        --sDocumentCount;
    // Requires a document made with new, and a caller that returns or throws at once.
    delete this;
}

bool HypertextDoc::OpenFile(SFile& file) {
    // Whatever is not recognised here is imported as text.
    if (IsFablegroveFile(file)) {
        if (!OpenFablegroveFile(file))
            mHypertext.reset();
    } else if (OpenTextFile(file) && mHypertext) {
        ViewFactory(Views::kMap, mHypertext->Root(), false);
    }
    if (mHypertext)
        mHypertext->Validate();
    return mHypertext != nullptr;
}

bool HypertextDoc::IsFablegroveFile(SFile& file) { return FgvFile::CouldBeFablegrove(file); }

bool HypertextDoc::OpenFablegroveFile(SFile& file) {
    return UnlessOutOfMemory([&] {
        SetPrefs(Prefs::Get()->Clone());
        // SetFile hands back the previous model, which is destroyed at the end of this statement.
        // The preferences set just before are bound to the new model here, ahead of reading the
        // file into them.
        SetFile(CreateHypertext(file));
        if (!mHypertext)
            return false;
        mPrefs->FromFile(file);
        FgvFile::DoRead(mHypertext.get());
        // A document from another program never runs its scripts.
        mHypertext->SetAllowScripts(false);
        // A file of our own type keeps its name as the document's; any other becomes an untitled
        // document, so the foreign file does not count as its place.
        if (IsOurFile(file)) {
            SetSpecified(true);
            mHypertext->UpdateRootName();
        } else {
            SetSpecified(false);
            if (!Testing())
                mHypertext->BeUntitled();
        }
        return true;
    });
}

// Runs a reader and turns both forms of memory failure, bad_alloc and an LException with
// memFullErr, into an alert and false. Any other exception passes through to Open, which discards
// the document.
bool HypertextDoc::UnlessOutOfMemory(const std::function<bool()>& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
    } catch (const LException& e) {
        if (e.GetErrorCode() != memFullErr)
            throw;
    }
    OutOfMemory();
    return false;
}

bool HypertextDoc::OpenTextFile(SFile& file) {
    return UnlessOutOfMemory([&] {
        SetPrefs(Prefs::Get()->Clone());
        SetFile(CreateHypertext());
        SetSpecified(false);
        mHypertext->BeUntitled();
        Node* root = mHypertext->Root();
        // The import needs a note to work under, and a new model may have no root yet.
        if (root == nullptr) {
            root = Node::Create(mHypertext.get());
            mHypertext->SetRoot(root);
        }
        mHypertext->ImportText(file, root, nullptr);
        return true;
    });
}

std::unique_ptr<Hypertext> HypertextDoc::SetFile(std::unique_ptr<Hypertext> hypertext) {
    // Swapping first lets the preferences move to the new model while the old one still exists;
    // the caller then owns the old one and destroys it by ignoring the result.
    std::swap(mHypertext, hypertext);
    mPrefs->ForHypertext(mHypertext.get());
    return hypertext;
}

void HypertextDoc::SetPrefs(std::unique_ptr<Prefs> prefs) {
    mPrefs = std::move(prefs);
    mPrefs->ForHypertext(mHypertext.get());
}

void HypertextDoc::SetSpecifier(const FSSpec& spec) {
    if (mHypertext)
        mHypertext->SetSpecifier(spec);
    SetSpecified(true);
}

std::string HypertextDoc::GetDescriptor() const {
    // Both tests are needed, since SetSpecifier marks the document as specified even when there is
    // no model to hold the file.
    std::string name = mHypertext && IsSpecified() ? mHypertext->GetFile().UnicodeName()
                                                   : UntitledDocumentName() + Extension();
    // The length-prefixed form holds at most 255 bytes.
    if (name.size() > 255)
        name.resize(255);
    return name;
}

std::string HypertextDoc::GetDocumentName() const {
    std::string name = IsSpecified() ? GetDescriptor() : UntitledDocumentName();
    const auto at = name.find(Extension());
    if (at != std::string::npos)
        name.erase(at);
    return name;
}

bool HypertextDoc::CanEdit() const { return !(mPrefs && mPrefs->IsReadOnly()); }

bool HypertextDoc::IsLocked(const Hypertext* hypertext) const {
    if (hypertext == nullptr || !IsSpecified())
        return false;
    return hypertext->GetFile().IsLocked();
}

SFile HypertextDoc::GetHypertextFile() const {
    return mHypertext ? mHypertext->GetFile() : SFile();
}

bool HypertextDoc::UsesFileSpec(const FSSpec& spec) const {
    return mHypertext && mHypertext->UsesSpecifier(spec);
}

bool HypertextDoc::SameFile(const FSRef& ref) const {
    return mHypertext && SFile(ref) == mHypertext->GetFile();
}

// Not a pure query: a file with our creator and the sibling type is given our own type on disk and
// then accepted. Throws when the file's information cannot be read or its type cannot be set.
bool HypertextDoc::IsOurFile(SFile& file) const {
    FInfo info;
    if (const OSErr err = file.GetFInfo(info); err != noErr)
        Throw_(err);
    if (info.fdType == kFileType || info.fdType == kReaderType)
        return true;
    if (info.fdCreator != kCreator || info.fdType != kSiblingAppType)
        return false;
    if (const OSErr err = file.SetType(kFileType); err != noErr)
        Throw_(err);
    return true;
}

void HypertextDoc::OpenDefaultView() {
    if (mHypertext)
        ViewFactory(Views::kMap, mHypertext->Root(), false);
}

void HypertextDoc::OpenDefaultView(Node* note) {
    if (mHypertext)
        ViewFactory(Views::kText, note, false);
}

void HypertextDoc::RestoreViews() {
    if (!mHypertext)
        return;
    mHypertext->RestoreViews();
    RestoreRuleManager();
    // Saved windows win. With none restored, the first note opens as text, and a model with no
    // notes gets a map of its root.
    if (Manager().CountDocumentWindows(this) > 0)
        return;
    if (Node* first = mHypertext->FirstNode())
        OpenDefaultView(first);
    else
        OpenDefaultView();
}

HypertextView* HypertextDoc::ViewFactory(int kind, Node* note, bool /*flag*/) {
    return mHypertext ? mHypertext->ViewFactory(kind, note) : nullptr;
}

void HypertextDoc::MakeCurrent() {
    // FindView takes the last view in the list, whose index would be -1 for an empty one.
    if (CountViews() == 0)
        return;
    if (HypertextView* view = FindView())
        if (Window* w = view->GetWindow())
            w->Select();
}

void HypertextDoc::DeleteHypertext() { mHypertext.reset(); }

void HypertextDoc::OutOfMemory() { Ask::Do(kOutOfMemoryDialog); }

bool HypertextDoc::AskReadHistory() { return Ask::Do(kReadHistoryAlert) == 1; }

void HypertextDoc::DeleteViews() {
    // Without a model there is no telling which of the listed windows are this document's own.
    if (!mViews || !mHypertext)
        return;
    // A window of another model, listed here, is that model's to close.
    std::vector<HypertextView*> own;
    for (int i = mViews->GetCount() - 1; i >= 0; --i)
        if (HypertextView* view = mViews->GetView(i); view->GetHypertext() == mHypertext.get())
            own.push_back(view);
    // A window going may take others with it; only those still listed are destroyed.
    for (HypertextView* view : own)
        if (mViews->Has(view)) {
            // Taken off the list before it is destroyed, so a RemoveView call for it meanwhile
            // finds nothing and cannot start a close.
            mViews->Remove(view);
            delete view;
        }
}

HypertextDoc::~HypertextDoc() {
    // Windows go first, while the model they show still exists; the model itself goes with the
    // members, after this body.
    DeleteViews();
    // The actions go before the model whose notes they may still hold.
    RemoveAttachment(mUndoer);
    // The document owns the undoer through a plain pointer, so it is detached and then deleted by
    // hand.
    delete mUndoer;
    mUndoer = nullptr;
}

std::string HypertextDoc::UntitledDocumentName() const {
    std::string name = "untitled";
    // With a count of 1 the name is "untitled"; with 3 it is "untitled 3".
    if (sDocumentCount > 1)
        name += " " + std::to_string(sDocumentCount);
    return name;
}

ViewManager& HypertextDoc::Manager() const {
    ThrowIf_(mViews == nullptr);
    return *mViews;
}

bool HypertextDoc::HasView(HypertextView* view) const { return Manager().Has(view); }

void HypertextDoc::UpdateAllViews() { Manager().UpdateAllViews(); }

void HypertextDoc::RedrawAllViews() { Manager().RedrawAllViews(); }

void HypertextDoc::RulesHaveBeenUpdated() { Manager().UpdateAfterRules(); }

void HypertextDoc::InscribeAllViews() { Manager().InscribeAllViews(); }

void HypertextDoc::UpdateViewManager(HypertextView* view) { Manager().Update(view); }

int HypertextDoc::CountViews() const { return Manager().GetCount(); }

HypertextView* HypertextDoc::GetView(int i) const { return Manager().GetView(i); }

void HypertextDoc::AddView(HypertextView* view) {
    if (!Manager().Has(view))
        Manager().Add(view);
}

// True only when this removal led to an attempt to close the document; false for an unknown view,
// while other windows remain, or while CloseViews is at work.
bool HypertextDoc::RemoveView(HypertextView* view) {
    ThrowIf_(view == nullptr);
    if (!Manager().Has(view))
        return false;
    Manager().Remove(view);
    LCommander::sUpdateCommandStatus = true;
    if (mClosing || Manager().CountDocumentWindows(this) > 0)
        return false;
    // The window no longer depends on the document.
    view->SetSuperCommander(GetSuperCommander());
    // Closing may end the document's life, so no member is used after this.
    AttemptClose(false);
    return true;
}

HypertextView* HypertextDoc::FindView(int kind, const Node* note) const {
    return Manager().Find(kind, note);
}

HypertextView* HypertextDoc::FindView() const { return GetView(CountViews() - 1); }

HypertextView* HypertextDoc::SelectView(int kind, const Node* note) {
    // Finds but never creates: the result is null when no such view is open, and a view without a
    // window is returned unselected.
    HypertextView* view = FindView(kind, note);
    if (Window* w = view ? view->GetWindow() : nullptr)
        w->Select();
    return view;
}

void HypertextDoc::Activating(HypertextView* view) { Manager().MoveToFront(view); }

void HypertextDoc::DoDeferredLayouts() { Manager().DoDeferredLayouts(); }

void HypertextDoc::ValidateMe() {
    if (!mHypertext)
        return;
    mHypertext->Validate();
    Manager().Validate();
}

void HypertextDoc::UpdateNow() {
    // Must not be called while the model is still gathering changes; a document without a model
    // passes.
    ThrowIf_(mHypertext && mHypertext->AccumulatingChanges());
    Manager().UpdateNow();
}

void HypertextDoc::UpdateAfterInscribe() {
    // The front window and the selected note are noted before the update and put back after it.
    // Changes stay ignored until the function returns, so the reselection is covered too.
    LWindow* front = LWindow::FetchTopRegular();
    Node* current = mHypertext ? mHypertext->Selection()->GetSelectedCell() : nullptr;
    StIgnoreChanges ignoring(mHypertext.get());
    Manager().UpdateAfterInscribe(GetPreferences());
    if (front)
        front->Select();
    if (current)
        current->Select();
}

void HypertextDoc::Close() {
    // The windows are closed while the document is still whole; the base class's close comes last.
    if (mViews)
        CloseViews();
    LDocument::Close();
}

void HypertextDoc::CloseViews() {
    ValidateMe();
    if (mHypertext) {
        // Gathering is switched off before the list is cleared, so pending changes are dropped and
        // not kept for windows that are going.
        mHypertext->AccumulateChanges(false);
        mHypertext->Changes()->Clear();
    }
    Toolbar::ClearTunnel();
    // Saved and restored, not simply cleared, so that a nested call leaves the outer one still
    // marked as closing. Without the mark, RemoveView would try to close the document again at its
    // last window.
    const bool wasClosing = mClosing;
    mClosing = true;
    Manager().CloseViews(this);
    mClosing = wasClosing;
}

void HypertextDoc::SetAgentManager(AgentManager* manager) {
    // Takes ownership. The test matters because resetting to the manager already held would delete
    // it and keep a dangling pointer. Null is allowed, and Deleting checks for it.
    if (manager != mAgentManager.get())
        mAgentManager.reset(manager);
}

NodeVector HypertextDoc::ChangedNotes() const { return NodeVector(); }

void HypertextDoc::Deleting(Node* note) {
    if (mAgentManager)
        mAgentManager->Deleting(note);
}

std::unique_ptr<Hypertext> HypertextDoc::CreateHypertext() {
    // The model is given this document, through which code such as ClippingTrust gets from a model
    // to its trust.
    return std::make_unique<Hypertext>(this);
}

std::unique_ptr<Hypertext> HypertextDoc::CreateHypertext(SFile& file) {
    return std::make_unique<Hypertext>(file, this);
}

void HypertextDoc::CheckTrust(SFile& file) { mTrust->Check(file); }

// Has no effect unless the document is trusted at that moment.
void HypertextDoc::RememberTrust(SFile& file) { mTrust->Remember(file); }

// May put up the question and wait for the answer; IsTrusted only reads the state and never asks.
bool HypertextDoc::MayRunCommands() { return mTrust->MayRunCommands(); }

bool HypertextDoc::IsTrusted() const { return mTrust->IsTrusted(); }

// Empty for a document that was never checked and took no origin; callers need a name of their own
// for that case.
std::string HypertextDoc::TrustName() const { return mTrust->Name(); }
