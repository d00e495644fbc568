// Where the network services meet the note tree: fetching notes, mail, the weblog, keeping
// a container in step with a web note service, and news items pasted from a feed reader.

#include "hypertext/Larch.h"

#include "actions/NodeCreateAction.h"
#include "app/Config.h"
#include "app/Prefs.h"
#include "exchange/Fetcher.h"
#include "exchange/Mailer.h"
#include "exchange/NameFetcher.h"
#include "exchange/NetNewsWireReader.h"
#include "exchange/RemoteWeblog.h"
#include "exchange/SimplenoteImporter.h"
#include "language/Action.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "model/Value.h"
#include "platform/Clipboard.h"
#include "platform/PDialog.h"
#include "platform/StPlacard.h"
#include "toolbox/framework/LException.h"

#include <array>
#include <functional>
#include <vector>

void Larch::SetFetcher(std::unique_ptr<Fetcher> fetcher) {
    if (!fetcher)
        return;
    if (mFetcher)
        mFetcher->RemoveListener(this);
    mFetcher = std::move(fetcher);
    mFetcher->AddListener(this);
}

void Larch::UpdateAllFromNetwork(bool force) {
    Sync();
    CheckForMail();
    // Gathered first: a note's command may add or remove notes while the fetches run. Each
    // note's "AutoFetch" is read as it is gathered, so that the walk is the one time each
    // note is touched: a large document's notes do not stay in the caches for a second pass.
    const Attribute* autoFetch = GetAttribute("AutoFetch");
    std::vector<Node*> notes;
    notes.reserve(std::size_t(CellCount()));
    std::vector<std::size_t> fetching;
    for (Node* n = Root(); n != nullptr; n = n->Next()) {
        if (n->IsAlias())
            continue;
        if (const Value* on = autoFetch != nullptr ? n->Get(autoFetch) : nullptr;
            on && on->AsBoolean())
            fetching.push_back(notes.size());
        notes.push_back(n);
    }
    // While no note left, no value changed and no default changed, every gathered note is
    // still here and the notes read with "AutoFetch" off would do nothing.
    const auto marks = [this, autoFetch] {
        return std::array<UInt64, 3>{ContentSerial(), autoFetch ? autoFetch->Revision() : 0,
                                     Attributes() ? Attributes()->Generation() : 0};
    };
    const auto gathered = marks();
    std::size_t from = 0; // the first gathered note not yet passed
    for (const std::size_t at : fetching) {
        if (marks() != gathered)
            break;
        from = at + 1;
        if (auto* concrete = dynamic_cast<CNode*>(notes[at]))
            concrete->UpdateFromNetwork(force);
    }
    if (marks() == gathered)
        return;
    // A fetch changed the document: the notes after it are each looked at as they are now.
    for (std::size_t i = from; i < notes.size(); ++i)
        if (HasNode(notes[i]))
            if (auto* concrete = dynamic_cast<CNode*>(notes[i]))
                concrete->UpdateFromNetwork(force);
}

void Larch::FetchFromNetwork(Node* note) {
    if (!note)
        return;
    const std::string command = note->GetString("AutoFetchCommand");
    if (!command.empty()) {
        // The action's own values ask before they run a command line.
        std::vector<std::string> none;
        if (std::unique_ptr<Action> action = Action::Create(this, command))
            action->Apply(note, none);
        return;
    }
    if (note->GetString("URL").empty() || !MayRunCommands())
        return;
    mFetcher->Fetch(note);
}

void Larch::NoteLeaving(Node* note) {
    Hypertext::NoteLeaving(note);
    if (mFetcher)
        mFetcher->NoteLeaving(note);
    for (const std::unique_ptr<NameFetcher>& fetcher : mNameFetchers)
        fetcher->NoteLeaving(note);
}

void Larch::FetchName(Node* note) {
    if (note == nullptr)
        return;
    std::erase_if(mNameFetchers, [](const std::unique_ptr<NameFetcher>& fetcher) {
        return !fetcher->IsRunning();
    });
    std::unique_ptr<NameFetcher> made = MakeNameFetcher(note);
    if (!made)
        return;
    mNameFetchers.push_back(std::move(made));
    NameFetcher* fetcher = mNameFetchers.back().get();
    fetcher->Fetch();
}

void Larch::CheckForMail() {
    if (!GetPreferences()->mCheckMail || !MayRunCommands())
        return;
    std::unique_ptr<Mailer> mailer = MakeMailer();
    if (!mailer)
        return;
    mMailer = std::move(mailer);
    mMailer->Fetch();
}

bool Larch::CanPostToWeblog() const {
    const std::unique_ptr<RemoteWeblog> weblog = MakeWeblog();
    return weblog && weblog->CanPost(this);
}

namespace {

// Runs a weblog command and tells in one warning what it could not do; an answer the
// weblog cannot read is told the same way.
void RunWeblogCommand(const std::function<WeblogOutcome()>& command) {
    WeblogOutcome outcome;
    try {
        outcome = command();
    } catch (const LException&) {
        outcome.NotFetched("the weblog's answer could not be read");
    }
    if (!outcome.IsEmpty())
        warn(outcome.Message());
}

} // namespace

void Larch::PostToWeblog() {
    if (!MayRunCommands())
        return;
    if (const std::unique_ptr<RemoteWeblog> weblog = MakeWeblog())
        RunWeblogCommand([&] { return weblog->PostToWeblog(this); });
}

void Larch::GetRecentPosts() {
    if (!MayRunCommands())
        return;
    if (const std::unique_ptr<RemoteWeblog> weblog = MakeWeblog())
        RunWeblogCommand([&] { return weblog->GetRecentPosts(this); });
}

void Larch::Sync() { SyncSimplenote(); }

std::string Larch::SyncTitle(int entries, int leftOut, int uploads, int downloads) {
    return "Simplenote: syncing " + std::to_string(entries - leftOut) + " notes. " +
           std::to_string(uploads) + " upload, " + std::to_string(downloads) + " download.";
}

void Larch::SyncSimplenote() {
    const Prefs* prefs = GetPreferences();
    if (!prefs->mCheckSimplenote || !MayRunCommands())
        return;
    std::unique_ptr<SimplenoteImporter> importer =
        MakeSimplenoteImporter(prefs->mSimplenoteEmail, prefs->mSimplenotePassword);
    if (!importer)
        return;
    if (!importer->Authorize()) {
        // What keeps every sync from reaching the service is said once.
        if (!importer->Problem().empty() && importer->Problem() != mToldSyncProblem) {
            mToldSyncProblem = importer->Problem();
            warn(mToldSyncProblem);
        }
        return;
    }
    if (!importer->GetIndex())
        return;
    const int count = importer->GetCount();
    int uploads = 0, downloads = 0, leftOut = 0;
    for (int i = 0; i < count; ++i) {
        switch (importer->Disposition(i)) {
        case SimplenoteImporter::kUpload:
            ++uploads;
            break;
        case SimplenoteImporter::kDownload:
            ++downloads;
            break;
        case SimplenoteImporter::kLeftOut:
            ++leftOut;
            break;
        case SimplenoteImporter::kConflict:
            // Both texts are kept: the local one goes up, the remote one comes down.
            ++uploads;
            ++downloads;
            break;
        default:
            break;
        }
    }
    StPlacard placard(SyncTitle(count, leftOut, uploads, downloads));
    placard.SetRange(0, count);
    for (int i = 0; i < count; ++i) {
        const std::string name = importer->Synchronize(i);
        placard.SetValue(i);
        if (!name.empty())
            placard.Subtitle(name);
    }
    importer->HideDeleted();
    // Notes made here since the last synchronisation have no key yet.
    for (Node* child : importer->FreshNotes())
        importer->Upload(child);
}

bool Larch::TellsOfDeletions() const {
    const Prefs* prefs = GetPreferences();
    return prefs && prefs->mCheckSimplenote && MayRunCommands();
}

void Larch::AboutToDelete(Node* note) {
    // A note without a key has no remote copy to delete.
    if (note == nullptr || !TellsOfDeletions() || note->GetString("SimplenoteKey").empty())
        return;
    const Prefs* prefs = GetPreferences();
    std::unique_ptr<SimplenoteImporter> importer =
        MakeSimplenoteImporter(prefs->mSimplenoteEmail, prefs->mSimplenotePassword);
    if (importer && importer->Imports(note) && importer->Authorize()) {
        importer->Delete(note);
        note->Set("SimplenoteKey", std::string());
    }
}

bool Larch::DoNetNewsWirePaste(Node* container, Node* after) {
    if (container == nullptr)
        return false;
    Clipboard clipboard;
    OSType flavor = NetNewsWireReader::kItemFlavor;
    if (!clipboard.HasFlavor(flavor)) {
        flavor = NetNewsWireReader::kSourceFlavor;
        if (!clipboard.HasFlavor(flavor))
            return false;
    }
    auto placeAfter = [&]() { return after ? after->Brother() : container->Son(); };
    Node* before = placeAfter();
    PostAction(new NodeCreateAction(DefaultNodeName(), container, after, nullptr));
    Node* made = placeAfter();
    if (made != nullptr && made != before) {
        if (std::unique_ptr<NetNewsWireReader> reader = MakeNewsReader(clipboard.GetString(flavor)))
            reader->SetNode(flavor, made);
    }
    return true;
}

std::unique_ptr<Mailer> Larch::MakeMailer() { return std::make_unique<Mailer>(this); }

std::unique_ptr<RemoteWeblog> Larch::MakeWeblog() const { return std::make_unique<RemoteWeblog>(); }

std::unique_ptr<SimplenoteImporter> Larch::MakeSimplenoteImporter(const std::string& email,
                                                                  const std::string& password) {
    // The service's address comes from the machine's configuration, never from a document.
    return std::make_unique<SimplenoteImporter>(this, Config().SimplenoteServer, email, password);
}

std::unique_ptr<NetNewsWireReader> Larch::NewsReaderFor(const std::string& propertyList) {
    return MakeNewsReader(propertyList);
}

std::unique_ptr<NetNewsWireReader> Larch::MakeNewsReader(const std::string& propertyList) {
    return std::make_unique<NetNewsWireReader>(propertyList);
}

std::unique_ptr<NameFetcher> Larch::MakeNameFetcher(Node* note) {
    return std::make_unique<NameFetcher>(note);
}
