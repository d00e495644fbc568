#pragma once
// A pane's layout records, one for each note its last pass placed. The map owns the records;
// it is ordered by note address, which carries no meaning, so a reader that needs the tree's
// order sorts for itself.
//
// The records of the notes below a collapsed note can be set aside ("parked"): a pass neither
// places nor shows those notes, but their records keep their own expansion. Walks over the
// map pass parked records by, so that hidden notes cost a pass nothing; Get still finds them
// and size counts them. The parked set holds while no tree changes shape: after a change,
// the next pass or clean-up first puts every parked record back among the others.

#include <cstddef>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class Hypertext;
class LayoutInfo;
class Node;

class LayoutMap {
public:
    using Entries = std::map<const Node*, LayoutInfo*>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;
    using reverse_iterator = Entries::reverse_iterator;
    using const_reverse_iterator = Entries::const_reverse_iterator;

    LayoutMap() = default;
    LayoutMap(const LayoutMap&) = delete;
    LayoutMap& operator=(const LayoutMap&) = delete;
    virtual ~LayoutMap();

    virtual LayoutInfo* Get(const Node* note) const;
    // Stores the record; a record stored before for the note is not deleted.
    virtual void Set(const Node* note, LayoutInfo* info);
    // The note's record, made with the defaults when it has none.
    virtual LayoutInfo* CreateFor(const Node* note);
    virtual int size() const { return int(mEntries.size() + mParked.size()); }
    virtual bool empty() const { return mEntries.empty() && mParked.empty(); }
    // Drops the note's record, parked or not.
    virtual void Remove(const Node* note);
    virtual void ValidateMe() {}
    virtual iterator begin() { return mEntries.begin(); }
    virtual const_iterator begin() const { return mEntries.begin(); }
    virtual const_iterator end() const { return mEntries.end(); }
    virtual reverse_iterator rbegin() { return mEntries.rbegin(); }
    virtual const_reverse_iterator rbegin() const { return mEntries.rbegin(); }
    virtual const_reverse_iterator rend() const { return mEntries.rend(); }
    virtual void Clear();
    // Drops the entries that hold no record.
    virtual void Cleanup();
    // Holds the notes' records and no other, parked or not, each as new and then handed to
    // `make` with the note's index: the records kept stay where they are. The notes come
    // once each, best in the map's order.
    void Renew(const std::vector<const Node*>& notes,
               const std::function<void(std::size_t, LayoutInfo&)>& make);
    // Sets the note's record aside below its collapsed ancestor `owner`.
    void Park(const Node* owner, const Node* note);
    // Whether the records below the owner are parked, and still current.
    bool HoldsParked(const Node* owner) const;
    // Puts the note's parked record back among the others; answers the note's record there,
    // null when it has none.
    LayoutInfo* Recall(const Node* note);
    // Every parked record back among the others.
    void RecallAll();
    // The same, once a tree has changed shape since the records were parked.
    void RecallStale();
    // Titles are measured again: fonts or text sizes changed.
    virtual void Reset();
    // Drops the records the last pass did not use, and the parked records of owners it did not
    // place collapsed.
    virtual void CleanupUnusedEntries();
    // Drops the records of notes the document no longer holds, placed or not; the notes
    // themselves may be gone, so they are looked up, never read.
    virtual void CleanupDeletedNodes(const Hypertext* hypertext);
    virtual void MarkAllNodesUnused();
    // Moves every record's rectangle, not its title's.
    virtual void Offset(long dx, long dy);

    iterator end() { return mEntries.end(); }
    reverse_iterator rend() { return mEntries.rend(); }

    // Counts the records made, stored, moved and dropped, and the passes over them: a reader
    // that keeps pointers to them, or what it read of them, knows when to gather them again.
    unsigned long Generation() const { return mGeneration; }
    // Counts a change made to the records in place between passes.
    void Touch() { ++mGeneration; }

    // The box around the shown records' rectangles and the origin, edge by edge.
    struct Extent {
        long long left = 0, top = 0, right = 0, bottom = 0;
        void Take(const LayoutInfo& info);
    };
    // The box as the last walk that renewed or swept every record found it; false when a
    // record was made, stored, moved or dropped since, and the records must be walked.
    bool ShownExtent(Extent& extent) const;

private:
    struct Parked {
        const Node* owner;
        LayoutInfo* info;
    };

    // Takes the note's record out of the parked ones, if it is there.
    LayoutInfo* Unpark(const Node* note);

    Entries mEntries;
    std::unordered_map<const Node*, Parked> mParked;
    // How many records are parked below each owner.
    std::unordered_map<const Node*, std::size_t> mOwners;
    // The shape of the trees when the parked records were set aside.
    unsigned long long mParkedShape = 0;
    unsigned long mGeneration = 0;
    // What the last renewing or sweeping walk found, and the generation it left.
    Extent mShown;
    unsigned long mShownGeneration = 0;
    bool mShownKnown = false;
};
