/*
 * Answers questions about an ordered list of raw Node pointers and derives other lists from it.
 * The filtering methods build a new list in the same order and leave this one alone, whereas
 * Remove, Insert and Append change it in place. The Shared methods compare the notes with the
 * first one and stop at the first difference, so an empty list has to be answered before front()
 * is used.
 */
#include "model/NodeVector.h"

#include "foundation/Change.h"
#include "foundation/UnicodeString.h"
#include "model/Node.h"
#include "model/Value.h"
#include "platform/PColor.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

// The notes are compared as Linked pointers because end may be some other kind of Linked that is
// not a Node.
bool NodeVector::Has(const Linked* end) const {
    return std::any_of(mNotes.begin(), mNotes.end(),
                       [end](const Node* n) { return static_cast<const Linked*>(n) == end; });
}

void NodeVector::Remove(const Node* note) {
    mNotes.erase(std::remove(mNotes.begin(), mNotes.end(), note), mNotes.end());
}

NodeVector NodeVector::RemoveAliases() const {
    NodeVector out;
    for (Node* n : mNotes) {
        if (!n->IsAlias())
            out.push_back(n);
    }
    return out;
}

NodeVector NodeVector::RemoveAdornments() const {
    NodeVector out;
    for (Node* n : mNotes) {
        if (!n->IsAdornment())
            out.push_back(n);
    }
    return out;
}

bool NodeVector::OnlyAdornments() const {
    return !mNotes.empty() &&
           std::all_of(mNotes.begin(), mNotes.end(), [](Node* n) { return n->IsAdornment(); });
}

bool NodeVector::AllCanBeDeleted() const {
    return !mNotes.empty() && std::all_of(mNotes.begin(), mNotes.end(),
                                          [](Node* n) { return n && n->CanBeDeleted(); });
}

Node* NodeVector::at(int i) const {
    if (i < 0 || i >= size())
        throw std::out_of_range("NodeVector::at");
    return mNotes[std::size_t(i)];
}

void NodeVector::Insert(Node* note) { mNotes.insert(mNotes.begin(), note); }

// Has searches the list as it grows, so a note repeated in other is added once: [A] with [B, B, A]
// becomes [A, B]. Appending a list to itself adds nothing. The returned list is a separate copy of
// the result.
NodeVector NodeVector::Append(const NodeVector& other) {
    for (Node* n : other.mNotes) {
        if (!Has(n))
            mNotes.push_back(n);
    }
    return *this;
}

NodeVector NodeVector::Unlocked() const {
    NodeVector out;
    for (Node* n : mNotes) {
        if (!n->IsLocked())
            out.push_back(n);
    }
    return out;
}

// An empty result is ambiguous: the list is empty, two notes differ, or all of them hold the empty
// string.
std::string NodeVector::SharedValue(const std::string& name) const {
    if (mNotes.empty())
        return {};
    const std::string first = mNotes.front()->GetString(name);
    for (const Node* n : mNotes) {
        if (n->GetString(name) != first)
            return {};
    }
    return first;
}

long NodeVector::SharedNumber(const std::string& name) const {
    if (mNotes.empty())
        return -1;
    const long first = mNotes.front()->GetLong(name);
    for (const Node* n : mNotes) {
        if (n->GetLong(name) != first)
            return -1;
    }
    return first;
}

namespace {

PColor ColorOfNote(const Node* note, const std::string& name) {
    const Value* v = note->Get(name);
    // A note for which Get finds no value counts as black, so it agrees with a note that is
    // explicitly black.
    return v ? v->AsColor() : PColor::Black();
}

} // namespace

PColor NodeVector::SharedColor(const std::string& name) const {
    const PColor mixed(32768, 32768, 32768);
    if (mNotes.empty())
        return mixed;
    const PColor first = ColorOfNote(mNotes.front(), name);
    for (const Node* n : mNotes) {
        if (!(ColorOfNote(n, name) == first))
            return mixed;
    }
    return first;
}

bool NodeVector::GetCommonInheritedValueAsString(const std::string& name, std::string& text) const {
    text.clear();
    if (mNotes.empty())
        return false;
    const Value* shared = nullptr;
    for (const Node* n : mNotes) {
        const Value* v = n->InheritFromPrototype(name);
        // Pointers are compared, not contents: notes that inherit equal text from separate Value
        // objects do not share a value.
        if (v == nullptr || (shared != nullptr && v != shared))
            return false;
        shared = v;
    }
    const Node* prototype = mNotes.front()->GetPrototype();
    text = prototype ? prototype->GetShortString(name) : std::string();
    return true;
}

int NodeVector::SharedBoolean(const std::string& name) const {
    if (mNotes.empty())
        return 0;
    const bool first = mNotes.front()->GetBoolean(name);
    for (const Node* n : mNotes) {
        if (n->GetBoolean(name) != first)
            return 2;
    }
    return first ? 1 : 0;
}

std::string NodeVector::TitleListUnicode() const {
    long shallowest = LONG_MAX;
    for (const Node* n : mNotes)
        shallowest = std::min(shallowest, n->GetLong("OutlineDepth"));
    std::string out;
    for (const Node* n : mNotes) {
        // Since shallowest is the minimum, the difference is never negative and the cast cannot
        // wrap; depths 3, 4, 3 give 0, 1 and 0 tabs.
        out.append(std::size_t(n->GetLong("OutlineDepth") - shallowest), '\t');
        out += n->DisplayName();
        out += '\r';
    }
    return out;
}

std::string NodeVector::TitleList() const {
    return UnicodeString(TitleListUnicode(), true).MacRoman();
}

void NodeVector::Set(const std::string& name, const std::string& text) {
    if (mNotes.empty())
        return;
    StChanges batch(mNotes.front());
    for (Node* n : mNotes)
        n->Set(name, text);
}

bool NodeVector::SameParent() const {
    // An empty list answers true, unlike in OnlyAdornments: the lambda never runs, so front() is
    // not reached.
    return std::all_of(mNotes.begin(), mNotes.end(),
                       [this](Node* n) { return n->Father() == mNotes.front()->Father(); });
}

bool NodeVector::AgentsAndContainers() const {
    return std::all_of(mNotes.begin(), mNotes.end(),
                       [](Node* n) { return n->IsAgent() || n->IsContainer(); });
}

namespace {

// Notes without a date first, then from the newest to the oldest.
bool ByDate(long long a, long long b) {
    // Equal dates must give false, since the sort requires a strict ordering. Dates 0, 50 and 90
    // come out as 0, 90, 50.
    if (a == b || b == 0)
        return false;
    if (a == 0)
        return true;
    return a > b;
}

} // namespace

bool NodeVector::CreateComparator(const Node* a, const Node* b) {
    return ByDate(a->Created(), b->Created());
}

bool NodeVector::ModifiedComparator(const Node* a, const Node* b) {
    return ByDate(a->Modified(), b->Modified());
}

NodeVector NodeVector::FirstBy(int n, bool (*comparator)(const Node*, const Node*)) const {
    if (mNotes.empty())
        return {};
    const std::size_t count = n <= 0 ? mNotes.size() : std::min(std::size_t(n), mNotes.size());
    std::vector<Node*> copy = mNotes;
    // Only the first count places are sorted, and on a copy, so this list keeps its order. With
    // five notes, n of 2 gives two, while 9 or 0 gives all five. Notes with equal dates may come
    // in either order.
    std::partial_sort(copy.begin(), copy.begin() + std::ptrdiff_t(count), copy.end(), comparator);
    copy.resize(count);
    return NodeVector(std::move(copy));
}

NodeVector NodeVector::Newest(int n) const { return FirstBy(n, CreateComparator); }

NodeVector NodeVector::MostRecentlyModified(int n) const { return FirstBy(n, ModifiedComparator); }
