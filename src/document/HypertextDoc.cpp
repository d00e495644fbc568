#include "document/HypertextDoc.h"

#include "app/Prefs.h"
#include "document/CMultipleUndoer.h"
#include "document/ViewManager.h"
#include "hypertext/AgentManager.h"
#include "hypertext/Hypertext.h"
#include "model/NodeVector.h"

SInt32 HypertextDoc::sDocumentCount = 0;

HypertextDoc::HypertextDoc(LCommander* superCommander)
    : LDocument(superCommander), mViews(std::make_unique<ViewManager>()),
      mAgentManager(std::make_unique<NullAgentManager>()), mPrefs(Prefs::Get()->Clone()) {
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

bool HypertextDoc::HasView(HypertextView* view) const { return mViews->Has(view); }

void HypertextDoc::UpdateAllViews() { mViews->UpdateAllViews(); }

void HypertextDoc::RedrawAllViews() { mViews->RedrawAllViews(); }

void HypertextDoc::SetAgentManager(AgentManager* manager) {
    if (manager != mAgentManager.get())
        mAgentManager.reset(manager);
}

NodeVector HypertextDoc::ChangedNotes() const { return NodeVector(); }

void HypertextDoc::Deleting(Node* note) {
    if (mAgentManager)
        mAgentManager->Deleting(note);
}

void HypertextDoc::RulesHaveBeenUpdated() { mViews->UpdateAfterRules(); }

std::unique_ptr<Hypertext> HypertextDoc::CreateHypertext() {
    return std::make_unique<Hypertext>(this);
}
