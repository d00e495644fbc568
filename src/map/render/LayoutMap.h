#pragma once
// A pane's layout records, one for each note its last pass placed. The map owns the records;
// it is ordered by note address, which carries no meaning, so a reader that needs the tree's
// order sorts for itself.

#include <map>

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
    virtual int size() const { return int(mEntries.size()); }
    virtual bool empty() const { return mEntries.empty(); }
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
    // Titles are measured again: fonts or text sizes changed.
    virtual void Reset();
    virtual void CleanupUnusedEntries();
    // Drops the records of notes the document no longer holds, placed or not; the notes
    // themselves may be gone, so they are looked up, never read.
    virtual void CleanupDeletedNodes(const Hypertext* hypertext);
    virtual void MarkAllNodesUnused();
    // Moves every record's rectangle, not its title's.
    virtual void Offset(long dx, long dy);

    iterator end() { return mEntries.end(); }
    reverse_iterator rend() { return mEntries.rend(); }

    // Counts the records made, stored, moved and dropped: a reader that keeps pointers to
    // them knows when to gather them again.
    unsigned long Generation() const { return mGeneration; }

private:
    Entries mEntries;
    unsigned long mGeneration = 0;
};
