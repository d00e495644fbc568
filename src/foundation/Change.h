#pragma once
// The change set: the notes that changed, each with the OR of the change flags reported for
// it, gathered by the document and delivered to its views; and the scope guards that batch,
// hold back or drop change reports.

#include <array>
#include <concepts>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

class ChangeHolder;
class Changeable;
class Hypertext;
class Node;
class SelectionPolicy;

class Change {
public:
    Change() = default;
    // A copy finds its notes through a table of its own, whether or not the original marks
    // them.
    Change(const Change& other);
    // Takes the entries and the holding state; the target keeps its own enabled state.
    virtual Change& operator=(const Change& other);
    virtual ~Change();

    // From now on the set finds its notes through marks kept on the notes themselves, not
    // through a table: a report reads the note it names and that note's entry, nothing
    // else. Every note reported to it or removed from it must be a live note, and it must
    // be filled on the main thread. A set that must take the mark of a note that another
    // such set holds tells that set to use its table again until it is cleared.
    void MarkNotes();

    // A null note stands for the whole document.
    virtual void Add(const Node* note, unsigned long flags);
    virtual void Add(const Change& other);
    // Takes the other's entries and holding state without copying them, and its marks on
    // the notes with them; the other is left empty.
    void Take(Change& other);
    virtual void Clear();
    virtual void Remove(const Node* note);
    virtual void Enable(unsigned char on) { mEnabled = on != 0; }
    virtual void Enable() { mEnabled = true; }
    virtual void Disable() { mEnabled = false; }
    virtual bool Enabled() const { return mEnabled; }
    virtual bool HasChange(unsigned long mask) const;
    // The changed notes that the agents must look at again.
    virtual void AddChangedNodesTo(std::unordered_set<const Node*>& notes);
    virtual bool empty() const { return mEntries.empty(); }
    // Each changed note once, with its flags, in the order of their first reports.
    const std::vector<std::pair<const Node*, unsigned long>>& Entries() const { return mEntries; }
    // Tells one view what it needs: a new layout, an update of one note, or nothing.
    virtual void ExecuteFor(Changeable* view);
    // Tells every view that the hypertext still has open and that listens.
    virtual void ExecuteFor(std::vector<Changeable*>& views, Hypertext* hypertext);
    // Whether the entries change the document (a selection change alone does not).
    virtual bool IsModified() const;
    virtual bool Holding() const { return mHolding; }
    virtual void Hold(bool on) { mHolding = on; }
    virtual void UpdateToolbar(const Node* note);

private:
    // A batch of the whole document leaves a large table; clearing it must not cost that
    // table's size at every small batch after it, so a large one is let go.
    static constexpr std::size_t kKeptSlots = 2048;
    static constexpr std::uint64_t kEmpty = 0;

    static std::uint64_t Hash(const Node* note);
    // A slot for the note's entry at the place: the place plus one in the low half, bits of
    // the note's hash in the high half.
    static std::uint64_t SlotFor(const Node* note, std::size_t place);
    static std::size_t PlaceIn(std::uint64_t slot) { return std::size_t(std::uint32_t(slot)) - 1; }
    // The slot holding the note's place in the entries, or the empty slot where it would go.
    std::size_t SlotOf(const Node* note) const;
    void Grow();

    bool mEnabled = true;
    bool mHolding = false;
    // A large batch adds to the set once for every report, so the notes are found through a
    // table of their places in the entries (open addressing, each slot a place plus one
    // and a few bits of the note's hash, at most half full), and the entries lie in one
    // array: adding a note costs no allocation of its own, a probe past another note reads
    // no entry, and walking or dropping the set walks one block of memory.
    // Delivery takes the notes in address order, the whole document first.
    std::vector<std::pair<const Node*, unsigned long>> mEntries;
    std::vector<std::uint64_t> mSlots;
    // The entries that reports last found away from the end, the latest first. A report
    // looks at each and at the two entries on either side (a batch reporting its notes again
    // in the order of their entries or backwards, or walking up a chain of parents made one
    // inside the other) before it probes the table. Only guesses, checked before they are
    // taken: a few, because a note's reports come between those of its parent, its
    // neighbours or the notes it links to.
    static constexpr std::size_t kRecent = 4;
    std::array<std::size_t, kRecent> mRecent{};
    // Makes the place the latest of the recent ones, dropping the one at `replaced` unless
    // the place is among them.
    void Remember(std::size_t replaced, std::size_t place);

    // Marking. A set that marks is known by a serial, unique among the sets that mark at
    // the time (0 while it does not mark). A note is in it exactly when the note's mark
    // carries its serial and the entry at the mark's place holds the note. Every note in
    // it carries its mark, since a set that takes the mark of a note that another marking
    // set holds makes that set stop marking first; and a mark left by a set since gone, or
    // by this one before it was cleared or the note removed, fails the second check
    // whatever its serial. So a serial may be handed out again once its set has stopped
    // marking, and the 16-bit counter that hands them out may wrap: it skips only the
    // serials in use. The table is not kept meanwhile; it is built from the entries when
    // the set stops marking and next needs it.
    static constexpr std::size_t kNoPlace = ~std::size_t(0);
    bool mMarks = false;
    std::uint16_t mSerial = 0;
    // The place of the entry for the whole document while the set marks.
    std::size_t mWhole = kNoPlace;
    void AddMarked(const Node* note, unsigned long flags);
    void RemoveMarked(const Node* note);
    // Makes the note's mark this set's, at the place; a live set that holds the note under
    // its own mark stops marking first.
    void Claim(const Node* note, std::size_t place);
    bool HoldsAt(const Node* note, std::size_t place) const;
    // Takes a serial of its own, while the set is empty; none when every serial is in use.
    void StartMarking();
    // Gives the serial up; the table is built again when next needed.
    void StopMarking();
    void BuildTable();
};

// The object that gathers changes: the document model.
class ChangeHolder {
public:
    virtual ~ChangeHolder() = default;
    virtual bool AccumulatingChanges() const = 0;
    virtual void AccumulateChanges(bool on) = 0;
    virtual void HoldChanges(bool on) = 0;
    virtual bool IgnoringChanges() const = 0;
    virtual void IgnoreChanges(bool on) = 0;
    virtual void SetSelectionPolicy(SelectionPolicy* policy) = 0;
};

// Anything that answers the holder a note reports its changes to.
template <typename N>
concept HasChangeHolder = requires(const N* note) {
    { note->GetChangeHolder() } -> std::convertible_to<ChangeHolder*>;
};

// Batches the reports of its scope: the views hear once, when the outermost batch ends.
class StChanges {
public:
    explicit StChanges(ChangeHolder* holder);
    // The note's holder; a null note, or one without a holder, makes a guard that does nothing.
    template <HasChangeHolder N>
    explicit StChanges(const N* note) : StChanges(note ? note->GetChangeHolder() : nullptr) {}
    StChanges(const StChanges&) = delete;
    StChanges& operator=(const StChanges&) = delete;
    ~StChanges();

private:
    ChangeHolder* mHolder;
    bool mSaved = false;
};

// Gathers the reports of its scope without delivering them when it ends.
class StHoldChanges {
public:
    explicit StHoldChanges(ChangeHolder* holder);
    StHoldChanges(const StHoldChanges&) = delete;
    StHoldChanges& operator=(const StHoldChanges&) = delete;
    ~StHoldChanges();

private:
    ChangeHolder* mHolder;
    bool mSaved = false;
};

// Drops the reports of its scope.
class StIgnoreChanges {
public:
    explicit StIgnoreChanges(ChangeHolder* holder);
    template <HasChangeHolder N>
    explicit StIgnoreChanges(const N* note)
        : StIgnoreChanges(note ? note->GetChangeHolder() : nullptr) {}
    StIgnoreChanges(const StIgnoreChanges&) = delete;
    StIgnoreChanges& operator=(const StIgnoreChanges&) = delete;
    ~StIgnoreChanges();

private:
    ChangeHolder* mHolder;
    bool mSaved = false;
};
