/*
 * Owns the layout records of a pane's notes and deletes them. A record sits either among the
 * entries or in the parked set, put aside under an owner note; Get finds both, while Recall moves
 * a parked one back. The parked set belongs to one shape of the tree and returns to the entries
 * once that shape has changed. mGeneration rises when entries come, go or are moved by Offset, and
 * the kept box around the visible records holds only while that number stays the same.
 */
#include "map/render/LayoutMap.h"

#include "foundation/Tree.h"
#include "hypertext/Hypertext.h"
#include "map/render/LayoutInfo.h"
#include "map/render/PixelEdges.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

LayoutMap::~LayoutMap() { Clear(); }

// Hidden records do not widen the box.
void LayoutMap::Extent::Take(const LayoutInfo& info) {
    if (!info.visible)
        return;
    left = std::min<long long>(left, info.rect.Left());
    top = std::min<long long>(top, info.rect.Top());
    right = std::max<long long>(right, info.rect.Right());
    bottom = std::max<long long>(bottom, info.rect.Bottom());
}

// The box is known only after Renew or CleanupUnusedEntries, and only until the next change of
// generation. On false, extent is left untouched.
bool LayoutMap::ShownExtent(Extent& extent) const {
    if (!mShownKnown || mShownGeneration != mGeneration)
        return false;
    extent = mShown;
    return true;
}

LayoutInfo* LayoutMap::Get(const Node* note) const {
    auto found = mEntries.find(note);
    if (found != mEntries.end())
        return found->second;
    // A parked record is returned where it is, without being moved back or changing the
    // generation.
    if (mParked.empty())
        return nullptr;
    auto parked = mParked.find(note);
    return parked == mParked.end() ? nullptr : parked->second.info;
}

void LayoutMap::Set(const Node* note, LayoutInfo* info) {
    Unpark(note);
    mEntries[note] = info;
    ++mGeneration;
}

// Returns the note's record, making one if needed; the map keeps ownership. The parked set is
// checked first because a note must not end up with two records.
LayoutInfo* LayoutMap::CreateFor(const Node* note) {
    // A note past every entry, and not parked, goes in at the end without a search.
    if ((mEntries.empty() || std::less<const Node*>()(mEntries.rbegin()->first, note)) &&
        (mParked.empty() || !mParked.count(note))) {
        LayoutInfo* info = new LayoutInfo(const_cast<Node*>(note));
        mEntries.emplace_hint(mEntries.end(), note, info);
        ++mGeneration;
        return info;
    }
    if (LayoutInfo* recalled = Recall(note))
        return recalled;
    // Recall gives null both for a note without an entry and for an entry without a record; this
    // reference lets one step fill either.
    LayoutInfo*& info = mEntries[note];
    if (!info) {
        info = new LayoutInfo(const_cast<Node*>(note));
        ++mGeneration;
    }
    return info;
}

void LayoutMap::Remove(const Node* note) {
    // Bringing a parked record back first lets the code below delete it and keeps the owner's
    // count right.
    Recall(note);
    auto found = mEntries.find(note);
    if (found == mEntries.end())
        return;
    delete found->second;
    mEntries.erase(found);
    ++mGeneration;
}

void LayoutMap::Clear() {
    for (auto& entry : mEntries)
        delete entry.second;
    mEntries.clear();
    for (auto& entry : mParked)
        delete entry.second.info;
    mParked.clear();
    mOwners.clear();
    ++mGeneration;
}

void LayoutMap::Cleanup() {
    std::erase_if(mEntries, [](const auto& e) { return !e.second; });
    ++mGeneration;
}

// Makes the map hold exactly the given notes, walking both in key order. With entries A, C, D and
// notes A, B, D, A is reset, B inserted, C deleted and D reset. Reset records keep their address.
// make gets the note's position in the list as passed, and must not erase entries, since the walk
// holds an iterator across the call.
void LayoutMap::Renew(const std::vector<const Node*>& notes,
                      const std::function<void(std::size_t, LayoutInfo&)>& make) {
    for (auto& entry : mParked)
        delete entry.second.info;
    mParked.clear();
    mOwners.clear();
    const std::less<const Node*> before;
    // Notes in the map's order are merged with it as they come; others in that order too.
    std::vector<std::size_t> order;
    if (!std::is_sorted(notes.begin(), notes.end(), before)) {
        order.resize(notes.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return before(notes[a], notes[b]); });
    }
    Extent shown;
    bool twice = false;
    auto entry = mEntries.begin();
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const std::size_t i = order.empty() ? k : order[k];
        const Node* note = notes[i];
        while (entry != mEntries.end() && before(entry->first, note)) {
            delete entry->second;
            entry = mEntries.erase(entry);
        }
        if (entry != mEntries.end() && entry->first == note) {
            if (entry->second)
                *entry->second = LayoutInfo(const_cast<Node*>(note));
            else
                entry->second = new LayoutInfo(const_cast<Node*>(note));
            make(i, *entry->second);
            shown.Take(*entry->second);
            ++entry;
            continue;
        }
        // A note given twice finds its record made already; the box then holds what its
        // first filling left, and is not kept.
        const std::size_t held = mEntries.size();
        auto made = mEntries.emplace_hint(entry, note, nullptr);
        twice = twice || mEntries.size() == held;
        if (!made->second)
            made->second = new LayoutInfo(const_cast<Node*>(note));
        make(i, *made->second);
        shown.Take(*made->second);
    }
    while (entry != mEntries.end()) {
        delete entry->second;
        entry = mEntries.erase(entry);
    }
    ++mGeneration;
    // Stamped after the generation has gone up, or the box would count as outdated at once.
    mShown = shown;
    mShownKnown = !twice;
    mShownGeneration = mGeneration;
}

// Does nothing for a note without a record. Each parked record adds one to its owner's count.
void LayoutMap::Park(const Node* owner, const Node* note) {
    auto found = mEntries.find(note);
    if (found == mEntries.end() || !found->second)
        return;
    // A set made under another shape goes back before the first record of this one.
    RecallStale();
    // One number covers the whole set. The iterator found above is still valid, as recalling only
    // inserts into the ordered map.
    mParkedShape = Tree::ShapeGeneration();
    mParked.emplace(note, Parked{owner, found->second});
    ++mOwners[owner];
    mEntries.erase(found);
    ++mGeneration;
}

bool LayoutMap::HoldsParked(const Node* owner) const {
    return mParkedShape == Tree::ShapeGeneration() && mOwners.count(owner) > 0;
}

// Takes the record out of the parked set and hands it to the caller, who must store or delete it.
// An owner whose count reaches 0 is erased, because HoldsParked only asks whether the owner is
// present.
LayoutInfo* LayoutMap::Unpark(const Node* note) {
    if (mParked.empty())
        return nullptr;
    auto parked = mParked.find(note);
    if (parked == mParked.end())
        return nullptr;
    LayoutInfo* info = parked->second.info;
    if (--mOwners[parked->second.owner] == 0)
        mOwners.erase(parked->second.owner);
    mParked.erase(parked);
    return info;
}

// An existing entry wins, even one whose record is null.
LayoutInfo* LayoutMap::Recall(const Node* note) {
    auto found = mEntries.find(note);
    if (found != mEntries.end())
        return found->second;
    LayoutInfo* info = Unpark(note);
    if (info) {
        mEntries.emplace(note, info);
        ++mGeneration;
    }
    return info;
}

void LayoutMap::RecallAll() {
    if (mParked.empty())
        return;
    for (auto& entry : mParked)
        mEntries.emplace(entry.first, entry.second.info);
    mParked.clear();
    mOwners.clear();
    ++mGeneration;
}

void LayoutMap::RecallStale() {
    if (mParkedShape != Tree::ShapeGeneration())
        RecallAll();
}

// Forgets measured titles. Parked records are included, since they may come back later with their
// old heights. The rectangles stay, so the generation does too.
void LayoutMap::Reset() {
    for (auto& entry : mEntries) {
        if (LayoutInfo* info = entry.second) {
            info->titleHeight = 0;
            info->titleRect = SRect();
        }
    }
    for (auto& entry : mParked) {
        entry.second.info->titleHeight = 0;
        entry.second.info->titleRect = SRect();
    }
}

// Ends a pass that began with MarkAllNodesUnused: records not marked used since then are deleted.
void LayoutMap::CleanupUnusedEntries() {
    // One walk: an entry goes with its record, or when it holds none; the box around the
    // records kept is taken on the way.
    Extent shown;
    std::erase_if(mEntries, [&](const auto& entry) {
        if (entry.second && entry.second->used) {
            shown.Take(*entry.second);
            return false;
        }
        delete entry.second;
        return true;
    });
    ++mGeneration;
    mShown = shown;
    mShownKnown = true;
    mShownGeneration = mGeneration;
    // A parked set lasts as long as its owner is placed collapsed. Below an owner placed open,
    // what is still parked was no longer found there.
    std::unordered_set<const Node*> dropped;
    for (const auto& owner : mOwners) {
        auto found = mEntries.find(owner.first);
        // An owner that is gone, unused or expanded loses its parked records.
        const LayoutInfo* info = found == mEntries.end() ? nullptr : found->second;
        if (!info || !info->used || info->expanded)
            dropped.insert(owner.first);
    }
    if (dropped.empty())
        return;
    std::erase_if(mParked, [&](const auto& entry) {
        if (!dropped.count(entry.second.owner))
            return false;
        delete entry.second.info;
        return true;
    });
    for (const Node* owner : dropped)
        mOwners.erase(owner);
    ++mGeneration;
    // The box stays valid through this second change, because parked records were never counted in
    // it.
    mShownGeneration = mGeneration;
}

void LayoutMap::CleanupDeletedNodes(const Hypertext* hypertext) {
    if (!hypertext)
        return;
    // A note can only have gone from a parked set by a change of shape, which makes the set
    // stale: its records come back and are looked up with the others.
    RecallStale();
    // Records are deleted and set to null here, and Cleanup then erases the empty entries, so the
    // loop never erases while it walks.
    for (auto& entry : mEntries) {
        if (!hypertext->HasNode(entry.first)) {
            delete entry.second;
            entry.second = nullptr;
        }
    }
    Cleanup();
}

// Parked records are not touched; CleanupUnusedEntries judges them by their owner.
void LayoutMap::MarkAllNodesUnused() {
    for (auto& entry : mEntries)
        entry.second->used = 0;
}

void LayoutMap::Offset(long dx, long dy) {
    if (dx == 0 && dy == 0)
        return;
    // The rectangles move but the kept box does not, so the new generation makes ShownExtent
    // answer false. A shift of 0, 0 leaves the box valid.
    ++mGeneration;
    for (auto& entry : mEntries) {
        if (entry.second)
            pixel_edges::Offset(entry.second->rect, dx, dy);
    }
}
