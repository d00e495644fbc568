#include "foundation/Change.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "views/Changeable.h"
#include "views/Toolbar.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

// A selection change alone leaves the document as it was.
constexpr unsigned long kSelectionOnly = 16;
// A change that the agents have already seen.
constexpr unsigned long kAgentsNeedNotSee = 64;

// The low half of a slot: its entry's place plus one.
constexpr std::uint64_t kPlaceBits = 0xFFFFFFFFull;

// Where a slot whose tag (the high half of the note's hash) is the one given starts its
// search in a table of the size (a power of two no larger than 2^32): the tag's top bits.
std::size_t HomeIn(std::uint64_t tag, std::size_t size) {
    return std::size_t(tag >> (32 - std::countr_zero(size))) & (size - 1);
}

// The sets that mark their notes, by serial: one for each open document and one for the
// delivery under way, so a search of them is short. Change sets are filled on the main
// thread only (the cooperative threads share it), which is where these are kept. Never
// destroyed, so that a set that outlives the statics of this file still finds it.
std::vector<std::pair<std::uint16_t, Change*>>& MarkingSets() {
    static auto* sets = new std::vector<std::pair<std::uint16_t, Change*>>();
    return *sets;
}
std::uint16_t gLastSerial = 0;

Change* MarkingSet(std::uint16_t serial) {
    for (const auto& [s, set] : MarkingSets())
        if (s == serial)
            return set;
    return nullptr;
}

void ForgetSerial(std::uint16_t serial) {
    auto& sets = MarkingSets();
    for (auto it = sets.begin(); it != sets.end(); ++it)
        if (it->first == serial) {
            *it = sets.back();
            sets.pop_back();
            return;
        }
}

} // namespace

Change::Change(const Change& other)
    : mEnabled(other.mEnabled), mHolding(other.mHolding), mEntries(other.mEntries),
      mRecent(other.mRecent) {
    // A set that marks keeps no table to copy.
    if (!other.mSerial)
        mSlots = other.mSlots;
}

Change& Change::operator=(const Change& other) {
    mHolding = other.mHolding;
    if (this == &other)
        return *this;
    StopMarking();
    mEntries = other.mEntries;
    if (other.mSerial)
        mSlots.clear();
    else
        mSlots = other.mSlots;
    return *this;
}

Change::~Change() {
    StopMarking();
    mEnabled = false;
    mEntries.clear();
}

void Change::MarkNotes() {
    mMarks = true;
    if (mSerial)
        return;
    // A set that holds entries already goes on through its table until it is cleared.
    if (mEntries.empty())
        StartMarking();
}

void Change::StartMarking() {
    mWhole = kNoPlace;
    if (MarkingSets().size() >= 0xFFFF)
        return;
    do
        ++gLastSerial;
    while (gLastSerial == 0 || MarkingSet(gLastSerial));
    mSerial = gLastSerial;
    std::vector<std::uint64_t>().swap(mSlots);
    MarkingSets().emplace_back(mSerial, this);
}

void Change::StopMarking() {
    if (!mSerial)
        return;
    ForgetSerial(mSerial);
    mSerial = 0;
    mWhole = kNoPlace;
    // Emptied, so that the next search builds the table from the entries.
    mSlots.clear();
}

void Change::BuildTable() {
    std::size_t size = 16;
    while (size < 2 * (mEntries.size() + 1))
        size *= 2;
    mSlots.assign(size, kEmpty);
    for (std::size_t place = 0; place < mEntries.size(); ++place)
        mSlots[SlotOf(mEntries[place].first)] = SlotFor(mEntries[place].first, place);
}

bool Change::HoldsAt(const Node* note, std::size_t place) const {
    return place < mEntries.size() && mEntries[place].first == note;
}

void Change::Claim(const Node* note, std::size_t place) {
    const std::uint16_t held = note->mChangeSerial;
    if (held != mSerial && held != 0)
        if (Change* other = MarkingSet(held); other && other->HoldsAt(note, note->mChangePlace))
            other->StopMarking();
    note->mChangeSerial = mSerial;
    note->mChangePlace = std::uint32_t(place);
}

void Change::AddMarked(const Node* note, unsigned long flags) {
    const std::size_t count = mEntries.size();
    if (!note) {
        if (mWhole != kNoPlace) {
            mEntries[mWhole].second |= flags;
            return;
        }
        mWhole = count;
    } else if (note->mChangeSerial == mSerial && HoldsAt(note, note->mChangePlace)) {
        mEntries[note->mChangePlace].second |= flags;
        return;
    } else {
        Claim(note, count);
    }
    mEntries.emplace_back(note, flags);
}

void Change::RemoveMarked(const Node* note) {
    if (note->mChangeSerial != mSerial || !HoldsAt(note, note->mChangePlace))
        return;
    const std::size_t place = note->mChangePlace;
    // The last entry takes the place of the one removed, and its note's mark goes with it.
    if (place + 1 != mEntries.size()) {
        mEntries[place] = mEntries.back();
        if (const Node* moved = mEntries[place].first)
            moved->mChangePlace = std::uint32_t(place);
        else
            mWhole = place;
    }
    mEntries.pop_back();
}

std::uint64_t Change::Hash(const Node* note) {
    // Fibonacci hashing: the high bits of the product spread addresses that differ only in
    // their low bits.
    return std::uint64_t(reinterpret_cast<std::uintptr_t>(note)) * 0x9E3779B97F4A7C15ull;
}

std::uint64_t Change::SlotFor(const Node* note, std::size_t place) {
    // The hash's high half, whose top bits are the note's home in a table of any size.
    return (Hash(note) & ~kPlaceBits) | std::uint64_t(place + 1);
}

std::size_t Change::SlotOf(const Node* note) const {
    const std::size_t mask = mSlots.size() - 1;
    const std::uint64_t tag = SlotFor(note, 0) >> 32;
    std::size_t at = HomeIn(tag, mSlots.size());
    // A slot whose tag differs holds another note: its entry need not be read.
    while (mSlots[at] != kEmpty &&
           ((mSlots[at] >> 32) != tag || mEntries[PlaceIn(mSlots[at])].first != note))
        at = (at + 1) & mask;
    return at;
}

void Change::Grow() {
    // A set that marked, or a copy of one, has no table yet.
    if (mSlots.empty() && !mEntries.empty()) {
        BuildTable();
        return;
    }
    std::vector<std::uint64_t> slots(mSlots.empty() ? 16 : mSlots.size() * 2, kEmpty);
    mSlots.swap(slots);
    // A slot's home in the table twice as large is twice its home in the smaller one, or
    // the one after: the old slots taken in order fill the new table from its start, and
    // neither table nor the entries are read out of order, however large the batch.
    const std::size_t mask = mSlots.size() - 1;
    for (const std::uint64_t slot : slots) {
        if (slot == kEmpty)
            continue;
        std::size_t at = HomeIn(slot >> 32, mSlots.size());
        while (mSlots[at] != kEmpty)
            at = (at + 1) & mask;
        mSlots[at] = slot;
    }
}

void Change::Add(const Node* note, unsigned long flags) {
    if (!mEnabled)
        return;
    // A note mostly reports several changes in a row, or between reports of one other note
    // (its parent, say); and a batch that reports its notes again mostly does so in the order
    // it first did, as a selection cleared and set again does. Those reports find their
    // entries without the table, whose probes miss the cache once a batch is large.
    const std::size_t count = mEntries.size();
    if (count > 0 && mEntries[count - 1].first == note) {
        mEntries[count - 1].second |= flags;
        return;
    }
    if (count > 1 && mEntries[count - 2].first == note) {
        mEntries[count - 2].second |= flags;
        return;
    }
    if (mSerial) {
        AddMarked(note, flags);
        return;
    }
    for (std::size_t i = 0; i < kRecent; ++i) {
        // The entry itself first, then those up to two after and before it (a place before
        // the first wraps round past the end and is not taken).
        for (const std::ptrdiff_t step : {0, 1, -1, 2, -2}) {
            const std::size_t place = mRecent[i] + std::size_t(step);
            if (place < count && mEntries[place].first == note) {
                mEntries[place].second |= flags;
                Remember(i, place);
                return;
            }
        }
    }
    if (2 * (count + 1) > mSlots.size())
        Grow();
    const std::size_t at = SlotOf(note);
    if (mSlots[at] != kEmpty) {
        const std::size_t place = PlaceIn(mSlots[at]);
        mEntries[place].second |= flags;
        Remember(kRecent - 1, place);
        return;
    }
    mEntries.emplace_back(note, flags);
    mSlots[at] = SlotFor(note, mEntries.size() - 1);
}

void Change::Remember(std::size_t replaced, std::size_t place) {
    // A place remembered already moves to the front instead: each is kept once.
    const auto same = std::find(mRecent.begin(), mRecent.end(), place);
    std::size_t at = same != mRecent.end() ? std::size_t(same - mRecent.begin()) : replaced;
    for (; at > 0; --at)
        mRecent[at] = mRecent[at - 1];
    mRecent[0] = place;
}

void Change::Add(const Change& other) {
    if (!mEnabled)
        return;
    // Entries for the whole document merge like any other.
    for (const auto& [note, flags] : other.mEntries)
        Add(note, flags);
}

void Change::Take(Change& other) {
    mHolding = other.mHolding;
    if (this == &other)
        return;
    StopMarking();
    mEntries.clear();
    mSlots.clear();
    mEntries.swap(other.mEntries);
    mSlots.swap(other.mSlots);
    // The notes' marks name the serial, which comes along: they stay true.
    if (other.mSerial) {
        mSerial = std::exchange(other.mSerial, 0);
        mWhole = std::exchange(other.mWhole, kNoPlace);
        for (auto& [serial, set] : MarkingSets())
            if (serial == mSerial)
                set = this;
    }
    if (other.mMarks)
        other.StartMarking();
}

void Change::Clear() {
    mRecent.fill(0);
    if (mMarks && !mSerial)
        StartMarking();
    mWhole = kNoPlace;
    // Marks need no clearing, and there is no table to clear, but a large batch's entries are
    // let go all the same.
    if (mSerial) {
        if (mEntries.capacity() > kKeptSlots / 2)
            std::vector<std::pair<const Node*, unsigned long>>().swap(mEntries);
        mEntries.clear();
        return;
    }
    if (mSlots.size() > kKeptSlots) {
        std::vector<std::pair<const Node*, unsigned long>>().swap(mEntries);
        std::vector<std::uint64_t>().swap(mSlots);
        return;
    }
    if (!mEntries.empty())
        std::fill(mSlots.begin(), mSlots.end(), kEmpty);
    mEntries.clear();
}

void Change::Remove(const Node* note) {
    if (!note || mEntries.empty())
        return;
    if (mSerial) {
        RemoveMarked(note);
        return;
    }
    if (mSlots.empty())
        BuildTable();
    const std::size_t hole = SlotOf(note);
    if (mSlots[hole] == kEmpty)
        return;
    const std::size_t place = PlaceIn(mSlots[hole]);
    // The slots after the hole in its run are placed again, so that no search stops short
    // at it.
    const std::size_t mask = mSlots.size() - 1;
    mSlots[hole] = kEmpty;
    for (std::size_t at = (hole + 1) & mask; mSlots[at] != kEmpty; at = (at + 1) & mask) {
        const std::uint64_t moved = std::exchange(mSlots[at], kEmpty);
        mSlots[SlotOf(mEntries[PlaceIn(moved)].first)] = moved;
    }
    // The last entry takes the place of the one removed.
    if (place + 1 != mEntries.size()) {
        mSlots[SlotOf(mEntries.back().first)] = SlotFor(mEntries.back().first, place);
        mEntries[place] = mEntries.back();
    }
    mEntries.pop_back();
}

bool Change::HasChange(unsigned long mask) const {
    for (const auto& [note, flags] : mEntries) {
        if (flags & mask)
            return true;
    }
    return false;
}

void Change::AddChangedNodesTo(std::unordered_set<const Node*>& notes) {
    if (!mEnabled)
        return;
    notes.reserve(notes.size() + mEntries.size());
    for (const auto& [note, flags] : mEntries) {
        if (flags != kAgentsNeedNotSee)
            notes.insert(note);
    }
}

void Change::ExecuteFor(Changeable* view) {
    if (!mEnabled || !view)
        return;
    // The view may report changes of its own while it answers; work on a copy.
    std::vector<std::pair<const Node*, unsigned long>> entries(mEntries.begin(), mEntries.end());
    std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
        return std::less<const Node*>()(x.first, y.first);
    });
    bool wholeDocument = false;
    const Node* updateNote = nullptr;
    for (const auto& [note, flags] : entries) {
        if (!note) {
            wholeDocument = true;
            continue;
        }
        if (flags == 0)
            continue;
        if (!updateNote && view->IsUpdateNeeded(note, flags))
            updateNote = note;
        if (view->IsLayoutNeeded(note, flags)) {
            view->RefreshLayout(note);
            UpdateToolbar(note);
            return;
        }
    }
    if (wholeDocument) {
        view->RefreshLayout(nullptr);
        UpdateToolbar(nullptr);
    } else if (updateNote) {
        view->Update(updateNote);
        UpdateToolbar(nullptr);
    }
}

void Change::ExecuteFor(std::vector<Changeable*>& views, Hypertext* hypertext) {
    if (mEntries.empty())
        return;
    // A view may open or close views while it updates.
    const std::vector<Changeable*> copy = views;
    for (Changeable* view : copy) {
        // Without a document model there is no list of open views to check against.
        if (hypertext && !hypertext->HasView(view))
            continue;
        if (view && !view->IgnoringChanges())
            ExecuteFor(view);
    }
}

bool Change::IsModified() const {
    for (const auto& [note, flags] : mEntries) {
        if (flags != 0 && flags != kSelectionOnly)
            return true;
    }
    return false;
}

void Change::UpdateToolbar(const Node* note) { Toolbar::Update(note); }

StChanges::StChanges(ChangeHolder* holder) : mHolder(holder) {
    if (mHolder) {
        mSaved = mHolder->AccumulatingChanges();
        mHolder->AccumulateChanges(true);
    }
}

StChanges::~StChanges() {
    if (mHolder)
        mHolder->AccumulateChanges(mSaved);
}

StHoldChanges::StHoldChanges(ChangeHolder* holder) : mHolder(holder) {
    if (mHolder) {
        mSaved = mHolder->AccumulatingChanges();
        mHolder->HoldChanges(true);
    }
}

StHoldChanges::~StHoldChanges() {
    if (mHolder)
        mHolder->HoldChanges(mSaved);
}

StIgnoreChanges::StIgnoreChanges(ChangeHolder* holder) : mHolder(holder) {
    if (mHolder) {
        mSaved = mHolder->IgnoringChanges();
        mHolder->IgnoreChanges(true);
    }
}

StIgnoreChanges::~StIgnoreChanges() {
    if (mHolder)
        mHolder->IgnoreChanges(mSaved);
}
