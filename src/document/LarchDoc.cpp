#include "document/LarchDoc.h"

#include "app/Prefs.h"
#include "app/VersionInfo.h"
#include "document/DocumentFileCheck.h"
#include "document/LarchReader.h"
#include "document/RuleManager.h"
#include "document/StampMenu.h"
#include "exchange/FreemindReader.h"
#include "exchange/OPMLReader.h"
#include "exchange/TextImporter.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "hypertext/AgentManager.h"
#include "hypertext/BuiltInPrototypes.h"
#include "hypertext/Larch.h"
#include "hypertext/Views.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "views/HypertextView.h"
#include "windows/secondary/UpdateView.h"

#include <new>

LarchDoc::LarchDoc(LCommander* superCommander)
    : HypertextDoc(superCommander), mRules(std::make_unique<RuleManager>(this)) {
    SetPrefs(Prefs::Get()->Clone());
    SetAgentManager(new AgentManager);
    StartIdling(kIdleInterval);
}

LarchDoc::~LarchDoc() {
    DeleteViews();
    StopIdling();
    mRules.reset();
}

LarchDoc* LarchDoc::Create(LCommander* superCommander) {
    auto* doc = new LarchDoc(superCommander);
    // The constructor's plain model goes; the application's takes its place.
    doc->SetFile(doc->CreateHypertext());
    doc->GetHypertext()->BeUntitled();
    if (!doc->Testing())
        doc->OpenDefaultView();
    doc->ShowUpdateInfo();
    doc->SetModified(false);
    return doc;
}

LarchDoc* LarchDoc::Create(LCommander* superCommander, SFile& file, bool restore) {
    auto* doc = new LarchDoc(superCommander);
    if (!doc->Open(file.GetSpecifier(), restore))
        return nullptr;
    doc->ShowUpdateInfo();
    return doc;
}

std::string LarchDoc::DefaultNodeName() const {
    Node* root = GetHypertext() ? GetHypertext()->Root() : nullptr;
    if (root && root->HasAttribute("Name"))
        return root->GetDefaultAsString("Name");
    return HypertextDoc::DefaultNodeName();
}

std::unique_ptr<Hypertext> LarchDoc::CreateHypertext() { return std::make_unique<Larch>(this); }

std::unique_ptr<Hypertext> LarchDoc::CreateHypertext(SFile& file) {
    return std::make_unique<Larch>(file, this);
}

void LarchDoc::CleanupRules() {
    if (mRules)
        mRules->Cleanup();
    if (GetAgentManager())
        GetAgentManager()->Reset();
}

bool LarchDoc::OpenFile(SFile& file) {
    return UnlessOutOfMemory([&] {
        SetPrefs(Prefs::Get()->Clone());
        if (const std::string why = DocumentFileCheck::Unopenable(file); !why.empty()) {
            warn(DocumentFileCheck::Report(file, why));
            return false;
        }
        if (IsFablegroveFile(file))
            return HypertextDoc::OpenFile(file);
        if (file.IsColorsFile()) {
            warn(kColorsFileWarning);
            return false;
        }
        if (file.IsOPMLFile() || file.IsFreemindFile()) {
            if (!ReadOutline(file))
                return false;
            Settle();
            Finish(file);
            return true;
        }
        if (const std::string why = DocumentFileCheck::NeitherDocumentNorText(file);
            !why.empty()) {
            warn(DocumentFileCheck::Report(file, why));
            return false;
        }
        // What the file holds is trusted or not before any of its rules run.
        CheckTrust(file);
        if (!ReadDocumentOrText(file))
            return false;
        Settle();
        Finish(file);
        return true;
    });
}

bool LarchDoc::ReadDocumentOrText(SFile& file) {
    SetFile(CreateHypertext(file));
    Hypertext* model = GetHypertext();
    Node* root = model ? model->Root() : nullptr;
    if (root == nullptr) {
        DeleteHypertext();
        return false;
    }
    SetSpecified(true);
    if (!LarchReader::CouldBeXML(file)) {
        // An imported file is never written over: saving asks for a file of its own.
        model->CloseDataFork();
        TextImporter(file, root, nullptr).Import();
        SetSpecified(false);
        model->BeUntitled();
        return true;
    }
    const bool stationery = file.IsStationeryFile();
    const bool readOnly = file.IsReadOnly();
    if (!LarchReader::ReadDocument(root, file)) {
        // The reader has told the user why.
        DeleteHypertext();
        return false;
    }
    if (file.IsLocked()) {
        warn(file.UnicodeName() + kLockedWarning);
        model->BeUntitled();
        UpdateAllViews();
    }
    if (stationery || readOnly || model->OpenAsUntitled()) {
        file.Set(std::string("untitled"));
        model->SetSpecifier(file.GetSpecifier());
        SetSpecified(false);
        model->BeUntitled();
        UpdateAllViews();
    } else {
        SetSpecifier(file.GetSpecifier());
    }
    return true;
}

bool LarchDoc::ReadOutline(SFile& file) {
    SetFile(CreateHypertext());
    Hypertext* model = GetHypertext();
    Node* root = model ? model->Root() : nullptr;
    if (root == nullptr) {
        DeleteHypertext();
        return false;
    }
    // An imported file is never written over: saving asks for a file of its own.
    SetSpecified(false);
    model->BeUntitled();
    std::string expansionState;
    bool read;
    std::string message;
    if (file.IsOPMLFile()) {
        OPMLReader reader(root);
        read = reader.Parse(file);
        expansionState = reader.ExpansionState();
        message = reader.GetErrorMessage();
    } else {
        FreemindReader reader(root);
        read = reader.Parse(file);
        message = reader.GetErrorMessage();
    }
    if (!read) {
        // A parse error has been told by the reader; a file without notes to read has not.
        if (message.empty())
            warn(file.UnicodeName() + kNoOutlineWarning);
        DeleteHypertext();
        return false;
    }
    if (model->FirstNode() != nullptr)
        if (HypertextView* outline = ViewFactory(Views::kOutline, root, false))
            if (file.IsOPMLFile())
                outline->SetExpansionState(expansionState);
    return true;
}

void LarchDoc::Settle() {
    Hypertext* model = GetHypertext();
    if (!model)
        return;
    model->Validate();
    // Notes that follow the network update as the document opens; a document from elsewhere
    // asks its trust question before the first address goes out.
    if (auto* larch = dynamic_cast<Larch*>(model))
        larch->UpdateAllFromNetwork(false);
    if (mRules)
        mRules->RunAll();
}

namespace {

// A document that comes with the program (its release notes, its manual) is shown as it
// was written: nothing is added to it.
bool ShippedWithProgram(const SFile& file) {
    const SFile program = SFile::ApplicationFile();
    if (!program.IsValid())
        return false;
    const std::string bundle = program.Parent().Parent().UnixPath();
    const std::string path = file.UnixPath();
    return !bundle.empty() && path.size() > bundle.size() + 1 &&
           path.compare(0, bundle.size() + 1, bundle + "/") == 0;
}

} // namespace

void LarchDoc::Finish(const SFile& file) {
    SetModified(false);
    if (Hypertext* model = GetHypertext(); model && !ShippedWithProgram(file)) {
        BuiltInPrototypes(model).ForWisp();
        // What opening added is no change of the user's to undo.
        PostAction(nullptr);
    }
    ShowToolbar();
    GetPreferences()->ForHypertext(GetHypertext());
}

void LarchDoc::OpenDefaultView() {
    if (Testing() || !GetHypertext())
        return;
    ViewFactory(Views::kWispNote, GetHypertext()->Root(), false);
}

void LarchDoc::OpenDefaultView(Node* note) {
    if (GetHypertext())
        ViewFactory(Views::kOutline, note, false);
}

bool LarchDoc::UpdateNoticeDue() const {
    if (Testing())
        return false;
    const Prefs* global = Prefs::Get();
    if (!(global->mLastVersionSeen > VersionInfo::GetVersion()))
        return false;
    // A stamp that cannot be read is the earliest time: never shown.
    const double days = STime().DaysSince(STime::For(global->mUpdateViewShown));
    // A stamp ahead of the clock (the clock set back, preferences from another machine)
    // would silence the notice until that day.
    if (days < -1.0)
        return true;
    return static_cast<long>(days) > kNoticeDays;
}

void LarchDoc::ShowUpdateInfo() {
    if (!UpdateNoticeDue())
        return;
    try {
        UpdateView::Create(GetHypertext(), this);
    } catch (const LException&) {
        // The document opens all the same.
    }
}

void LarchDoc::PutOnDuty(LCommander* newTarget) {
    HypertextDoc::PutOnDuty(newTarget);
    ShowStamps();
}

void LarchDoc::TakeOffDuty() {
    HypertextDoc::TakeOffDuty();
    if (Hypertext* model = GetHypertext())
        if (StampMenu::GetStamps() == model->GetStamps()) {
            StampMenu::SetStamps(nullptr);
            StampMenu::ClearMenu();
        }
}

void LarchDoc::ShowStamps() {
    if (Hypertext* model = GetHypertext()) {
        StampMenu::SetStamps(model->GetStamps());
        StampMenu::ClearMenu();
        StampMenu::Build();
    }
}
