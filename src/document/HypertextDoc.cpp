#include "document/HypertextDoc.h"

#include "app/Prefs.h"
#include "document/CMultipleUndoer.h"
#include "document/DocumentTrust.h"
#include "document/ViewManager.h"
#include "hypertext/AgentManager.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"
#include "views/Toolbar.h"

SInt32 HypertextDoc::sDocumentCount = 0;

HypertextDoc::HypertextDoc(LCommander* superCommander)
    : LDocument(superCommander), mViews(std::make_unique<ViewManager>()),
      mAgentManager(std::make_unique<NullAgentManager>()), mPrefs(Prefs::Get()->Clone()),
      mTrust(std::make_unique<DocumentTrust>()) {
    // The base class's model: a subclass's override is not yet in place while this runs.
    mHypertext = HypertextDoc::CreateHypertext();
    mPrefs->ForHypertext(mHypertext.get());
    mUndoer = new CMultipleUndoer;
    AddAttachment(mUndoer);
    if (superCommander != nullptr)
        ++sDocumentCount;
}

HypertextDoc::~HypertextDoc() {
    // The actions go before the model whose notes they may still hold.
    RemoveAttachment(mUndoer);
    delete mUndoer;
    mUndoer = nullptr;
}

std::string HypertextDoc::UntitledDocumentName() const {
    std::string name = "untitled";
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
    AttemptClose(false);
    return true;
}

HypertextView* HypertextDoc::FindView(int kind, const Node* note) const {
    return Manager().Find(kind, note);
}

HypertextView* HypertextDoc::FindView() const { return GetView(CountViews() - 1); }

HypertextView* HypertextDoc::SelectView(int kind, const Node* note) {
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
    ThrowIf_(mHypertext && mHypertext->AccumulatingChanges());
    Manager().UpdateNow();
}

void HypertextDoc::UpdateAfterInscribe() {
    LWindow* front = LWindow::FetchTopRegular();
    Node* current = mHypertext ? mHypertext->Selection()->GetSelectedCell() : nullptr;
    StIgnoreChanges ignoring(mHypertext.get());
    Manager().UpdateAfterInscribe(GetPreferences());
    if (front)
        front->Select();
    if (current)
        current->Select();
}

void HypertextDoc::CloseViews() {
    ValidateMe();
    if (mHypertext) {
        mHypertext->AccumulateChanges(false);
        mHypertext->Changes()->Clear();
    }
    Toolbar::ClearTunnel();
    const bool wasClosing = mClosing;
    mClosing = true;
    Manager().CloseViews(this);
    mClosing = wasClosing;
}

void HypertextDoc::SetAgentManager(AgentManager* manager) {
    if (manager != mAgentManager.get())
        mAgentManager.reset(manager);
}

NodeVector HypertextDoc::ChangedNotes() const { return NodeVector(); }

void HypertextDoc::Deleting(Node* note) {
    if (mAgentManager)
        mAgentManager->Deleting(note);
}

std::unique_ptr<Hypertext> HypertextDoc::CreateHypertext() {
    return std::make_unique<Hypertext>(this);
}

void HypertextDoc::CheckTrust(SFile& file) { mTrust->Check(file); }

void HypertextDoc::RememberTrust(SFile& file) { mTrust->Remember(file); }

bool HypertextDoc::MayRunCommands() { return mTrust->MayRunCommands(); }

bool HypertextDoc::IsTrusted() const { return mTrust->IsTrusted(); }
