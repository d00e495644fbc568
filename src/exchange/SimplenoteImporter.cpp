/*
 * Keeps the notes in the document's "/Simplenote" container in step with the entries of the
 * service's index. An entry number is a position in the index last fetched, so Authorize and then
 * GetIndex have to succeed before entries are handled. Synchronize asks Disposition which side is
 * newer and then uploads, downloads, resolves a conflict or sets a deleted note aside for
 * HideDeleted. Notes are matched to entries through a key map built once per index, and what is
 * worked out for an entry is kept until the revision marks show a change to keys, times or the
 * tree.
 */
#include "exchange/SimplenoteImporter.h"

#include "actions/BundleDeleteAction.h"
#include "actions/NodeCreateAction.h"
#include "exchange/SimpleNote.h"
#include "foundation/LineBreaks.h"
#include "foundation/STime.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Value.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kKey = "SimplenoteKey";
// The time of the last exchange: a download stores the entry's remote time, an upload the present
// time. Disposition measures both sides' changes from it.
constexpr const char* kExchanged = "SimplenoteModified";

long long Now() { return STime::CurrentTime(); }

} // namespace

SimplenoteImporter::SimplenoteImporter(Hypertext* document, const std::string& server,
                                       const std::string& email, const std::string& password)
    : SimplenoteImporter(document, std::make_unique<SimpleNote>(server, email, password)) {}

SimplenoteImporter::SimplenoteImporter(Hypertext* document, std::unique_ptr<SimpleNote> client)
    : mDocument(document), mClient(std::move(client)) {}

// With no document Container gives null, and with a blank server Authorize refuses.
SimplenoteImporter::SimplenoteImporter()
    : SimplenoteImporter(nullptr, std::make_unique<SimpleNote>("", "", "")) {}

SimplenoteImporter::~SimplenoteImporter() = default;

// Checks the address before anything is sent. False with an empty mProblem means that the login
// itself gave no token.
bool SimplenoteImporter::Authorize() {
    mProblem.clear();
    if (mClient->Server().empty()) {
        mProblem = "Simplenote: the service's address is not set.";
        return false;
    }
    // The login carries the password merely Base64-coded, and the client logs in without checking
    // the scheme itself, so this test has to come before its first request.
    if (!mClient->IsSecure()) {
        mProblem = "Simplenote: the service's address does not begin with \"https://\"; "
                   "nothing was sent.";
        return false;
    }
    return !mClient->GetToken().empty();
}

// Drops whatever was worked out from the former index first, since the same number may now mean
// another entry. The generation is raised by hand because a new index changes none of the marks.
// An index whose lists differ in length, say two keys but one time, counts as failed: its times
// could belong to the wrong keys.
bool SimplenoteImporter::GetIndex() {
    mMapped = false;
    mByKey.clear();
    mMappedNotes.clear();
    mKeyText.clear();
    mKnown.clear();
    ++mGeneration;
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
    mMappedNotes.clear();
    mKeyText.clear();
    mCursor = 0;
    mMappedContainer = Container();
    Node* container = mMappedContainer;
    // Set before the null test, so a missing container also counts as mapped and is not looked for
    // again by each entry.
    mMapped = true;
    mKeyAttribute = mModifiedAttribute = mExchangedAttribute = nullptr;
    if (container == nullptr)
        return;
    mKeyAttribute = container->GetAttribute(kKey);
    mModifiedAttribute = container->GetAttribute("Modified");
    mExchangedAttribute = container->GetAttribute(kExchanged);
    // Taken after the three attributes are set, because CurrentMarks reads their revisions through
    // them. They date the map: later calls compare against them to tell whether its notes and
    // times still hold.
    mMapMarks = CurrentMarks();
    mMapGeneration = Generation();
    mUnkeyed.clear();
    // About one note for each entry: room made once, not moved again and again as it grows.
    mMappedNotes.reserve(std::size_t(std::max(GetCount(), 0)));
    mKeyText.reserve(mClient->KeyBytes());
    mByKey.reserve(std::size_t(std::max(GetCount(), 0)));
    std::string made;
    for (Node* child = container->Son(); child != nullptr; child = child->Brother()) {
        if (child->IsAlias())
            continue;
        const Value* key = mKeyAttribute != nullptr ? child->Get(mKeyAttribute) : nullptr;
        // A text value's own text is read where it is; any other value's is made.
        const std::string* text = key != nullptr ? key->KeptText() : nullptr;
        if (text == nullptr) {
            made = key != nullptr ? key->AsString() : std::string();
            text = &made;
        }
        if (text->empty()) {
            // Adornments get in here too; FreshNotes filters them out when it reuses this list.
            mUnkeyed.push_back(child);
            continue;
        }
        // The times every entry compares are read while the note is at hand.
        AddMapped(*text, child, DateOf(child, mModifiedAttribute, "Modified"),
                  DateOf(child, mExchangedAttribute, kExchanged));
    }
}

// Appends a note to the map. The key's characters go into one shared string and the entry holds
// their start and length, which stay right when that string grows: "ab" and then "cde" are stored
// as 0, 2 and 2, 3. The start is the string's size before the append, so the entry has to be made
// first.
void SimplenoteImporter::AddMapped(std::string_view key, Node* note, long long modified,
                                   long long exchanged) const {
    // The first in child order keeps the key.
    const bool first = mByKey.Insert(
        key, mMappedNotes.size(), [&](std::size_t at) { return KeyOf(mMappedNotes[at]) == key; });
    mMappedNotes.push_back(Mapped{note, modified, exchanged, mKeyText.size(), key.size(), first});
    mKeyText.append(key);
}

// Tries the note after the last one found before searching the key index. When entries come in the
// order of the notes, A, B, C against A, B, C, each is found at the cursor. A later note with a
// duplicate key is not accepted there, so both ways give the same note. A miss leaves the cursor
// where it was.
const SimplenoteImporter::Mapped* SimplenoteImporter::MappedFor(std::string_view key) const {
    const Mapped* found = nullptr;
    if (mCursor < mMappedNotes.size() && mMappedNotes[mCursor].first &&
        KeyOf(mMappedNotes[mCursor]) == key) {
        found = &mMappedNotes[mCursor];
    } else if (const std::size_t at = mByKey.Find(
                   key, [&](std::size_t position) { return KeyOf(mMappedNotes[position]) == key; });
               at != KeyIndex::kNone) {
        found = &mMappedNotes[at];
    }
    if (found != nullptr)
        mCursor = std::size_t(found - mMappedNotes.data()) + 1;
    return found;
}

std::vector<Node*> SimplenoteImporter::FreshNotes() const {
    std::vector<Node*> fresh;
    Node* container = Container();
    if (container == nullptr)
        return fresh;
    // Times are not compared, as they have no bearing on which notes lack a key. Without the key
    // attribute its mark stays 0 and could not show a change, so the children are then walked.
    const Marks now = CurrentMarks();
    if (mMapped && container == mMappedContainer && mKeyAttribute != nullptr &&
        now.key == mMapMarks.key && now.shape == mMapMarks.shape) {
        // No note was keyed, made, moved or reordered since the keys were mapped.
        for (Node* child : mUnkeyed)
            if (!child->IsAdornment())
                fresh.push_back(child);
        return fresh;
    }
    for (Node* child = container->Son(); child != nullptr; child = child->Brother())
        if (!child->IsAlias() && !child->IsAdornment() && child->GetString(kKey).empty())
            fresh.push_back(child);
    return fresh;
}

// Finds the entry's note in three steps: the result kept for this generation, the key map, and,
// when the mapped note has since moved or been rekeyed, a walk of the children. A want of a note
// is kept as well. The walk's result is not kept, so it is repeated at the next call.
Node* SimplenoteImporter::ExistingNoteFor(int i) const {
    MapKeys();
    if (mMappedContainer == nullptr)
        return nullptr;
    Known* known = KnownEntry(i);
    if (known != nullptr && known->note != nullptr)
        return known->note;
    if (known != nullptr && known->unmapped)
        return nullptr;
    const Mapped* found = MappedFor(mClient->Key(i));
    if (found == nullptr) {
        if (known != nullptr)
            known->unmapped = true;
        return nullptr;
    }
    Node* note = found->note;
    // A note moved out or rekeyed since the map was made is no longer this entry's.
    const Marks now = CurrentMarks();
    const bool moved = now.shape != mMapMarks.shape;
    const bool rekeyed = mKeyAttribute == nullptr || now.key != mMapMarks.key;
    if ((moved && note->Father() != mMappedContainer) ||
        (rekeyed && note->GetString(kKey) != mClient->Key(i)))
        return FindChildWith(mMappedContainer, kKey, mClient->Key(i));
    if (known != nullptr) {
        known->note = note;
        // The map's times were read when it was made, so they are taken over only while the
        // generation is still that one; otherwise TimeDifference reads the note itself.
        if (known->generation == mMapGeneration) {
            known->dated = true;
            known->modified = found->modified;
            known->exchanged = found->exchanged;
        }
    }
    return note;
}

SimplenoteImporter::Marks SimplenoteImporter::CurrentMarks() const {
    return Marks{mKeyAttribute != nullptr ? mKeyAttribute->Revision() : 0,
                 mModifiedAttribute != nullptr ? mModifiedAttribute->Revision() : 0,
                 mExchangedAttribute != nullptr ? mExchangedAttribute->Revision() : 0,
                 Tree::ShapeGeneration()};
}

// Folds the four marks into one number, so a kept result needs only one comparison to tell whether
// it still holds.
unsigned long SimplenoteImporter::Generation() const {
    if (const Marks now = CurrentMarks(); !(now == mKnownMarks)) {
        // Some note's key or time changed, or a note moved: nothing worked out before stands.
        mKnownMarks = now;
        ++mGeneration;
    }
    return mGeneration;
}

// Stale records are reset one by one as they are asked for, not all at each change. Null for a
// number out of range. The pointer leads into mKnown, so ask again after calls that may change
// notes or the index.
SimplenoteImporter::Known* SimplenoteImporter::KnownEntry(int i) const {
    if (i < 0 || i >= GetCount())
        return nullptr;
    const unsigned long generation = Generation();
    if (mKnown.size() != std::size_t(GetCount()))
        mKnown.assign(std::size_t(GetCount()), Known());
    Known& known = mKnown[std::size_t(i)];
    if (known.generation != generation)
        known = Known{generation};
    return &known;
}

// Reads through the attribute when the map found one, else by name. A note without a value counts
// as 0.
long long SimplenoteImporter::DateOf(const Node* note, const Attribute* attribute,
                                     const char* name) const {
    if (attribute == nullptr)
        return note->GetDate(name);
    const Value* value = note->Get(attribute);
    return value != nullptr ? value->AsDate() : 0;
}

// The first match in child order, the same choice the key map makes between duplicates.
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

// True for direct children only. The test for a null father matters: without it a note with no
// father would match a null container.
bool SimplenoteImporter::Imports(const Node* note) const {
    Node* container = Container();
    return note != nullptr && note->Father() != nullptr && note->Father() == container;
}

// Local time less remote time, so a positive result means the local side is newer. The local time
// is the later of the last change and the last exchange: changed at 500, exchanged at 300 and
// remote 100 give 400.
long long SimplenoteImporter::TimeDifference(int i) const {
    const Node* note = ExistingNoteFor(i);
    if (note == nullptr)
        return kNoLocalNote;
    const long long remote = mClient->Modified(i).GetNew();
    if (const Known* known = KnownEntry(i); known != nullptr && known->dated && known->note == note)
        return std::max(known->modified, known->exchanged) - remote;
    const long long local = std::max(DateOf(note, mModifiedAttribute, "Modified"),
                                     DateOf(note, mExchangedAttribute, kExchanged));
    return local - remote;
}

// Picks the action from the time difference, then looks for a conflict when the times are too far
// apart to be in step. With T for kSameTime and a last exchange at E, a note changed at E+3T and
// an entry changed at E+T differ by 2T, which alone means an upload; but both changed at least T
// after E, so the result is a conflict.
int SimplenoteImporter::Disposition(int i) const {
    if (Deleted(i))
        return kLeftOut;
    MapKeys();
    // A negative disposition means not worked out yet.
    Known* known = KnownEntry(i);
    if (known != nullptr && known->disposition >= 0)
        return known->disposition;
    const long long d = TimeDifference(i);
    int disposition = d >= kSameTime ? kUpload : kDownload;
    if (d > -kSameTime && d < kSameTime) {
        disposition = kInStep;
    } else if (const Node* note = ExistingNoteFor(i)) {
        // Both sides changed since the last exchange: neither text may be lost.
        const long long exchanged = note->GetDate(kExchanged);
        if (note->GetDate("Modified") - exchanged >= kSameTime &&
            mClient->Modified(i).GetNew() - exchanged >= kSameTime)
            disposition = kConflict;
    }
    // Kept only for an entry whose note, or whose want of one, the key map told.
    if (known = KnownEntry(i); known != nullptr && (known->unmapped || known->note != nullptr))
        known->disposition = static_cast<signed char>(disposition);
    return disposition;
}

std::string SimplenoteImporter::Synchronize(int i) {
    switch (Disposition(i)) {
    case kLeftOut:
        // Hidden with the others once every entry is in step; its remote copy is gone.
        if (Node* note = ExistingNoteFor(i)) {
            // Without its key the note counts as fresh for as long as it stays in the container,
            // so HideDeleted has to run before FreshNotes is asked.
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

// One action takes the whole list, and the exchange empties it, so a second call does nothing.
void SimplenoteImporter::HideDeleted() {
    if (mDeleted.empty() || mDocument == nullptr)
        return;
    // Hidden notes belong to the deletion that hid them, which the document keeps for undo.
    mDocument->PostAction(new BundleDeleteAction(NodeVector(std::exchange(mDeleted, {}))));
}

// A note without text sends its name, so the service does not receive an empty note.
std::string SimplenoteImporter::OutgoingText(const Node* note) {
    std::string text = note->GetText();
    if (text.empty())
        text = note->Name();
    // Notes break lines with CR, the service with LF.
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// Returns the note's name whether or not the service took the text; a caller that needs to know
// asks LastRequestFailed, as Resolve does.
std::string SimplenoteImporter::Upload(int i) {
    Node* note = ExistingNoteFor(i);
    if (note == nullptr)
        return std::string();
    // A failed upload leaves the last exchange as it was, so the next sync tries again.
    if (mClient->Upload(i, OutgoingText(note)))
        note->Set(kExchanged, Value::ForDate(Now()));
    return note->Name();
}

// Creates the remote note for a local one without a key. On failure nothing is set, so the note
// still lacks a key and FreshNotes gives it again.
void SimplenoteImporter::Upload(Node* note) {
    if (note == nullptr)
        return;
    const std::string key = mClient->CreateNote(OutgoingText(note));
    if (key.empty())
        return; // tried again at the next sync
    note->Set(kExchanged, Value::ForDate(Now()));
    note->Set(kKey, key);
    if (mMapped)
        AddMapped(key, note, 0, 0);
}

// Removes the remote copy only; the local note and its key are left as they are.
void SimplenoteImporter::Delete(Node* note) {
    if (note == nullptr)
        return;
    const std::string key = note->GetString(kKey);
    if (!key.empty())
        mClient->Delete(key);
}

// Fetches before it touches the document, so a failed request changes nothing. An existing note is
// renamed and refilled; otherwise a new one is added after the container's last child.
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
        // Later entries can then find the new note in the map. Its zero times are not used for
        // comparison, since making the note has already moved the generation past the map's.
        if (mMapped)
            AddMapped(mClient->Key(i), note, 0, 0);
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
    // Written last, so it replaces whatever time the writes above may have left. Both dates now
    // equal the remote one, and the next comparison gives 0: in step.
    note->Set("Modified", Value::ForDate(remote));
}

// Keeps both texts: the local one takes over the entry, the remote one goes into a new note beside
// it. The remote text has to be fetched first, because the upload replaces it on the service.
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
    // Brought to the notes' own line breaks first, or a difference in breaks alone would make a
    // needless copy.
    const std::string theirs = LineBreaks::ToReturns(remote.UTF8());
    if (theirs == note->GetText())
        return name;
    // The remote text beside the local note; the sync's last step creates it remotely.
    NodeCreateAction make(MakeTitle(remote) + kConflictSuffix, note->Father(), note, nullptr);
    // The copy is given no key, which is what makes FreshNotes report it for creation.
    make.Redo();
    if (Node* copy = make.Created())
        copy->SetText(theirs);
    return name;
}

// The first line is the title: "Milk" from "Milk", a line feed, "Eggs". A single line of more than
// 80 bytes is cut before its first period, or its first space if it has no period. The cuts fall
// at ASCII characters, so they do not split a UTF-8 sequence.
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
    // A cut at 0 would leave an empty title, so the whole text is used instead.
    if (cut != std::string::npos && cut > 0)
        return utf8.substr(0, cut);
    return utf8;
}
