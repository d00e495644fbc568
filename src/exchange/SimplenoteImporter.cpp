#include "exchange/SimplenoteImporter.h"

#include "actions/BundleDeleteAction.h"
#include "actions/NodeCreateAction.h"
#include "exchange/SimpleNote.h"
#include "foundation/LineBreaks.h"
#include "foundation/STime.h"
#include "hypertext/Hypertext.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Value.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kKey = "SimplenoteKey";
constexpr const char* kExchanged = "SimplenoteModified";

long long Now() { return STime::CurrentTime(); }

} // namespace

SimplenoteImporter::SimplenoteImporter(Hypertext* document, const std::string& server,
                                       const std::string& email, const std::string& password)
    : SimplenoteImporter(document, std::make_unique<SimpleNote>(server, email, password)) {}

SimplenoteImporter::SimplenoteImporter(Hypertext* document, std::unique_ptr<SimpleNote> client)
    : mDocument(document), mClient(std::move(client)) {}

SimplenoteImporter::SimplenoteImporter()
    : SimplenoteImporter(nullptr, std::make_unique<SimpleNote>("", "", "")) {}

SimplenoteImporter::~SimplenoteImporter() = default;

bool SimplenoteImporter::Authorize() {
    mProblem.clear();
    if (mClient->Server().empty()) {
        mProblem = "Simplenote: the service's address is not set.";
        return false;
    }
    if (!mClient->IsSecure()) {
        mProblem = "Simplenote: the service's address does not begin with \"https://\"; "
                   "nothing was sent.";
        return false;
    }
    return !mClient->GetToken().empty();
}

bool SimplenoteImporter::GetIndex() {
    mMapped = false;
    mByKey.clear();
    mClient->GetIndex();
    return !mClient->LastRequestFailed() && mClient->IsValid();
}

int SimplenoteImporter::GetCount() const { return mClient->GetCount(); }

bool SimplenoteImporter::Deleted(int i) const { return mClient->Deleted(i); }

UnicodeString SimplenoteImporter::GetNoteText(int i) { return mClient->GetNote(mClient->Key(i)); }

void SimplenoteImporter::MapKeys() const {
    // Once per index: a sync makes no other change to the container's keys than its own.
    if (mMapped)
        return;
    mByKey.clear();
    mMappedContainer = Container();
    Node* container = mMappedContainer;
    mMapped = true;
    if (container == nullptr)
        return;
    for (Node* child = container->Son(); child != nullptr; child = child->Brother()) {
        if (child->IsAlias())
            continue;
        const std::string key = child->GetString(kKey);
        if (!key.empty())
            mByKey.emplace(key, child); // the first in child order keeps the key
    }
}

Node* SimplenoteImporter::ExistingNoteFor(int i) const {
    MapKeys();
    if (mMappedContainer == nullptr)
        return nullptr;
    const auto found = mByKey.find(mClient->Key(i));
    if (found == mByKey.end())
        return nullptr;
    Node* note = found->second;
    // A note moved out or rekeyed since the map was made is no longer this entry's.
    if (note->Father() != mMappedContainer || note->GetString(kKey) != mClient->Key(i))
        return FindChildWith(mMappedContainer, kKey, mClient->Key(i));
    return note;
}

Node* SimplenoteImporter::FindChildWith(Node* parent, const std::string& attribute,
                                        const std::string& value) const {
    if (parent == nullptr)
        return nullptr;
    for (Node* child = parent->Son(); child != nullptr; child = child->Brother())
        if (!child->IsAlias() && child->GetString(attribute) == value)
            return child;
    return nullptr;
}

Node* SimplenoteImporter::Container() const {
    if (mDocument == nullptr || mDocument->Root() == nullptr)
        return nullptr;
    return HTPath("/Simplenote", false).Create(mDocument->Root());
}

bool SimplenoteImporter::Imports(const Node* note) const {
    Node* container = Container();
    return note != nullptr && note->Father() != nullptr && note->Father() == container;
}

long long SimplenoteImporter::TimeDifference(int i) const {
    const Node* note = ExistingNoteFor(i);
    if (note == nullptr)
        return kNoLocalNote;
    const long long remote = mClient->Modified(i).GetNew();
    const long long local = std::max(note->GetDate("Modified"), note->GetDate(kExchanged));
    return local - remote;
}

int SimplenoteImporter::Disposition(int i) const {
    if (Deleted(i))
        return kLeftOut;
    const long long d = TimeDifference(i);
    if (d > -kSameTime && d < kSameTime)
        return kInStep;
    if (const Node* note = ExistingNoteFor(i)) {
        // Both sides changed since the last exchange: neither text may be lost.
        const long long exchanged = note->GetDate(kExchanged);
        if (note->GetDate("Modified") - exchanged >= kSameTime &&
            mClient->Modified(i).GetNew() - exchanged >= kSameTime)
            return kConflict;
    }
    return d >= kSameTime ? kUpload : kDownload;
}

std::string SimplenoteImporter::Synchronize(int i) {
    switch (Disposition(i)) {
    case kLeftOut:
        // Hidden with the others once every entry is in step; its remote copy is gone.
        if (Node* note = ExistingNoteFor(i)) {
            note->Set(kKey, std::string());
            mDeleted.push_back(note);
        }
        return std::string();
    case kUpload:
        return Upload(i);
    case kDownload: {
        const Node* note = Download(i);
        return note != nullptr ? note->Name() : std::string();
    }
    case kConflict:
        return Resolve(i);
    default:
        return std::string();
    }
}

void SimplenoteImporter::HideDeleted() {
    if (mDeleted.empty() || mDocument == nullptr)
        return;
    // Hidden notes belong to the deletion that hid them, which the document keeps for undo.
    mDocument->PostAction(new BundleDeleteAction(NodeVector(std::exchange(mDeleted, {}))));
}

std::string SimplenoteImporter::OutgoingText(const Node* note) {
    std::string text = note->GetText();
    if (text.empty())
        text = note->Name();
    // Notes break lines with CR, the service with LF.
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

std::string SimplenoteImporter::Upload(int i) {
    Node* note = ExistingNoteFor(i);
    if (note == nullptr)
        return std::string();
    // A failed upload leaves the last exchange as it was, so the next sync tries again.
    if (mClient->Upload(i, OutgoingText(note)))
        note->Set(kExchanged, Value::ForDate(Now()));
    return note->Name();
}

void SimplenoteImporter::Upload(Node* note) {
    if (note == nullptr)
        return;
    const std::string key = mClient->CreateNote(OutgoingText(note));
    if (key.empty())
        return; // tried again at the next sync
    note->Set(kExchanged, Value::ForDate(Now()));
    note->Set(kKey, key);
    if (mMapped)
        mByKey.emplace(key, note);
}

void SimplenoteImporter::Delete(Node* note) {
    if (note == nullptr)
        return;
    const std::string key = note->GetString(kKey);
    if (!key.empty())
        mClient->Delete(key);
}

Node* SimplenoteImporter::Download(int i) {
    Node* container = Container();
    if (container == nullptr)
        return nullptr;
    const UnicodeString text = GetNoteText(i);
    // A text that could not be fetched is no empty text: the local one stays.
    if (mClient->LastRequestFailed())
        return nullptr;
    const std::string title = MakeTitle(text);
    Node* note = ExistingNoteFor(i);
    if (note != nullptr) {
        note->SetName(title);
    } else {
        NodeCreateAction make(title, container, container->YoungestSon(), nullptr);
        make.Redo(); // applied now, and kept from the undo history
        note = make.Created();
        if (note == nullptr)
            return nullptr;
        if (mMapped)
            mByKey.emplace(mClient->Key(i), note);
    }
    FinishDownload(note, i, text);
    return note;
}

void SimplenoteImporter::FinishDownload(Node* note, int i, const UnicodeString& text) {
    if (note == nullptr)
        return;
    note->SetText(LineBreaks::ToReturns(text.UTF8()));
    note->Set(kKey, mClient->Key(i));
    note->SetSet("KeyAttributes", "SimplenoteKey;SimplenoteModified");
    const long long remote = mClient->Modified(i).GetNew();
    note->Set(kExchanged, Value::ForDate(remote));
    note->Set("Modified", Value::ForDate(remote));
}

std::string SimplenoteImporter::Resolve(int i) {
    Node* note = ExistingNoteFor(i);
    if (note == nullptr)
        return std::string();
    const UnicodeString remote = GetNoteText(i);
    if (mClient->LastRequestFailed())
        return std::string(); // both stay as they are until the next sync
    const std::string name = Upload(i);
    if (mClient->LastRequestFailed())
        return name; // nothing changed on either side: tried again at the next sync
    const std::string theirs = LineBreaks::ToReturns(remote.UTF8());
    if (theirs == note->GetText())
        return name;
    // The remote text beside the local note; the sync's last step creates it remotely.
    NodeCreateAction make(MakeTitle(remote) + kConflictSuffix, note->Father(), note, nullptr);
    make.Redo();
    if (Node* copy = make.Created())
        copy->SetText(theirs);
    return name;
}

std::string SimplenoteImporter::MakeTitle(const UnicodeString& text) const {
    const std::string utf8 = text.UTF8();
    std::size_t cut = utf8.find('\n');
    if (cut == std::string::npos)
        cut = utf8.find('\r');
    if (cut == std::string::npos && utf8.size() > 80) {
        cut = utf8.find('.');
        if (cut == std::string::npos)
            cut = utf8.find(' ');
    }
    if (cut != std::string::npos && cut > 0)
        return utf8.substr(0, cut);
    return utf8;
}
