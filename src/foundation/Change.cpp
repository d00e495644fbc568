#include "foundation/Change.h"

#include "hypertext/Hypertext.h"
#include "views/Changeable.h"
#include "views/Toolbar.h"

#include <algorithm>
#include <functional>

namespace {

// A selection change alone leaves the document as it was.
constexpr unsigned long kSelectionOnly = 16;
// A change that the agents have already seen.
constexpr unsigned long kAgentsNeedNotSee = 64;

} // namespace

Change& Change::operator=(const Change& other) {
    mHolding = other.mHolding;
    mEntries = other.mEntries;
    return *this;
}

Change::~Change() {
    mEnabled = false;
    mEntries.clear();
}

void Change::Add(const Node* note, unsigned long flags) {
    if (mEnabled)
        mEntries[note] |= flags;
}

void Change::Add(const Change& other) {
    if (!mEnabled)
        return;
    // Entries for the whole document merge like any other.
    for (const auto& [note, flags] : other.mEntries)
        mEntries[note] |= flags;
}

void Change::Remove(const Node* note) {
    if (note)
        mEntries.erase(note);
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
