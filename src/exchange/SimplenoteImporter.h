#pragma once
// Keeps the notes of a document's container "/Simplenote" in step with an account of the web
// note service. A local note is tied to its remote note by its "SimplenoteKey" and remembers
// its last exchange in "SimplenoteModified". For each index entry the importer leaves it,
// hides its local note (deleted remotely), uploads the local text, downloads the remote
// text, or, when both sides changed since the last exchange, keeps both texts: the local one
// goes up and the remote one becomes a new note beside it.

#include "exchange/KeyIndex.h"
#include "foundation/UnicodeString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Attribute;
class Hypertext;
class Node;
class SimpleNote;

class SimplenoteImporter {
public:
    // What an index entry needs.
    enum Disposition { kInStep = 0, kLeftOut = 1, kUpload = 2, kDownload = 3, kConflict = 4 };
    // Times closer than this count as the same.
    static constexpr long long kSameTime = 15;
    // The time difference of an entry with no local note.
    static constexpr long long kNoLocalNote = -99999;
    // Ends the name of a note that holds the remote side of a conflict.
    static constexpr const char* kConflictSuffix = " (from Simplenote)";

    // The client for the account on the service at server (an https address).
    SimplenoteImporter(Hypertext* document, const std::string& server, const std::string& email,
                       const std::string& password);
    // With a client of its own (which it owns).
    SimplenoteImporter(Hypertext* document, std::unique_ptr<SimpleNote> client);
    SimplenoteImporter(const SimplenoteImporter&) = delete;
    SimplenoteImporter& operator=(const SimplenoteImporter&) = delete;
    virtual ~SimplenoteImporter();

    // Whether a login gives a token. False at once, with a Problem, when the service's address
    // is not set or is not an https one: nothing is sent then.
    virtual bool Authorize();
    // Reads the index; whether it is valid.
    virtual bool GetIndex();
    virtual int GetCount() const;
    // Brings entry i in step; answers the name of the note uploaded or downloaded (UTF-8).
    virtual std::string Synchronize(int i);
    virtual int Disposition(int i) const;
    // Seconds from the remote modification time to the later of the local note's "Modified"
    // and "SimplenoteModified"; kNoLocalNote without a local note.
    virtual long long TimeDifference(int i) const;
    virtual UnicodeString GetNoteText(int i);
    // Whether the note is a child of the container (made when missing).
    virtual bool Imports(const Node* note) const;
    // Entry i's text into its local note, or into a new one at the end of the container; the
    // note, or none when there is no container or the text could not be fetched (nothing
    // then changes).
    virtual Node* Download(int i);
    // Entry i's local text to the service; the note's name, empty without a local note.
    virtual std::string Upload(int i);
    // A local note without a remote copy: created on the service, and given its key.
    virtual void Upload(Node* note);
    // The note's remote copy, when it has one.
    virtual void Delete(Node* note);
    // A note name from a note text (UTF-8): its first line, or a long single line cut at its
    // first full stop or space.
    virtual std::string MakeTitle(const UnicodeString& text) const;
    // The note "/Simplenote" of the document, made with any missing note on the way.
    virtual Node* Container() const;
    virtual Node* ExistingNoteFor(int i) const;
    virtual bool Deleted(int i) const;
    // The children of the container that are neither aliases nor adornments and have no key
    // yet: made here since the last synchronisation, in child order.
    virtual std::vector<Node*> FreshNotes() const;
    // The first direct child of the parent, in child order, that is no alias and whose
    // attribute's text is the value.
    virtual Node* FindChildWith(Node* parent, const std::string& attribute,
                                const std::string& value) const;
    virtual void FinishDownload(Node* note, int i, const UnicodeString& text);

    // Takes the notes of entries deleted remotely out of the container, as one deletion the
    // user may undo (the notes come back without a key, and go up again at the next sync).
    virtual void HideDeleted();

    // Why nothing could be sent (the address not set, or not an https one); empty otherwise.
    const std::string& Problem() const { return mProblem; }
    SimpleNote* Client() const { return mClient.get(); }

protected:
    // For doubles that answer every operation themselves: no document, a client with no
    // service.
    SimplenoteImporter();

private:
    // Both sides changed: the local text goes up, the remote text into a new note beside it.
    std::string Resolve(int i);
    // The text a note sends: its text with the service's line ends, or its name when empty.
    static std::string OutgoingText(const Node* note);
    // The local note of each key, mapped once per index.
    void MapKeys() const;
    // The note's date of the attribute found when the keys were mapped, else by its name.
    long long DateOf(const Node* note, const Attribute* attribute, const char* name) const;

    // What was worked out for an entry: its note as the key map gave it (or that the map has
    // none), and its disposition. It stands while no note's key or times changed (the
    // attributes' revisions) and no note moved (the trees' shape): a sync asks for each
    // entry's disposition twice, counting before it brings any entry in step.
    struct Known {
        unsigned long generation = 0;
        Node* note = nullptr;
        bool unmapped = false;
        signed char disposition = -1;
        // The note's "Modified" and "SimplenoteModified" as the key map read them.
        bool dated = false;
        long long modified = 0;
        long long exchanged = 0;
    };
    Known* KnownEntry(int i) const;
    // The revisions of the attributes every entry reads, and the shape of the trees.
    struct Marks {
        unsigned long key = 0;
        unsigned long modified = 0;
        unsigned long exchanged = 0;
        unsigned long long shape = 0;
        bool operator==(const Marks&) const = default;
    };
    Marks CurrentMarks() const;
    // The generation of what is known: a new one once some note's key or time has changed or
    // a note has moved.
    unsigned long Generation() const;

    // A mapped note with where its key is in mKeyText and the times the map read of it (when
    // it read them); whether it is the first child of its key, the one the map answers.
    struct Mapped {
        Node* note;
        long long modified;
        long long exchanged;
        std::size_t keyAt;
        std::size_t keyLength;
        bool first;
    };
    std::string_view KeyOf(const Mapped& mapped) const {
        return std::string_view(mKeyText).substr(mapped.keyAt, mapped.keyLength);
    }
    // The mapped note of a key: the one after the last found when it holds the key (entries
    // come in the order their notes were made), else the one the map holds.
    const Mapped* MappedFor(std::string_view key) const;
    void AddMapped(std::string_view key, Node* note, long long modified, long long exchanged) const;

    Hypertext* mDocument; // not owned
    std::unique_ptr<SimpleNote> mClient;
    std::string mProblem;
    std::vector<Node*> mDeleted;
    mutable std::vector<Mapped> mMappedNotes; // in child order, then as made
    mutable std::string mKeyText;             // the mapped notes' keys, one after another
    mutable KeyIndex mByKey;                  // positions in mMappedNotes
    mutable std::size_t mCursor = 0;
    mutable unsigned long mMapGeneration = 0;
    mutable Node* mMappedContainer = nullptr;
    mutable bool mMapped = false;
    // What every entry reads of its note, found once per index; and the marks then: while
    // they stand, no note's key, time or place has changed since the keys were mapped.
    mutable const Attribute* mKeyAttribute = nullptr;
    mutable const Attribute* mModifiedAttribute = nullptr;
    mutable const Attribute* mExchangedAttribute = nullptr;
    mutable Marks mMapMarks;
    // The children the key map found without a key, in child order.
    mutable std::vector<Node*> mUnkeyed;
    mutable std::vector<Known> mKnown;
    mutable unsigned long mGeneration = 1;
    mutable Marks mKnownMarks;
};
