/*
 * Files notes by place and by number. A place sits on the note itself when the note is the owner's
 * and the place fits, and otherwise in mElsewhere, which lookups try first. mKnown records the
 * owner's notes that carry a mark, so that Has can answer without reading a pointer it has no
 * record of. Under each number the first note filed is in mByNumber and later ones wait in
 * mMoreByNumber, in filing order.
 */
#include "hypertext/NodeIndex.h"

#include "model/Node.h"
#include "model/Prefetch.h"

// Values from kIndexUnlisted up are marks rather than places, so a position that large has to go
// to the table.
bool NodeIndex::FitsOnNote(std::size_t position) const {
    return position < std::size_t(Node::kIndexUnlisted);
}

bool NodeIndex::ListedOnNote(const Node& note) const {
    return note.GetHypertext() == mOwner && note.mIndexPlace < Node::kIndexUnlisted;
}

bool NodeIndex::KeptOnNote(const Node& note) const {
    // A note filed elsewhere stays there until it is taken out.
    return note.GetHypertext() == mOwner && !FiledElsewhere(&note);
}

bool NodeIndex::Add(Node* note, std::size_t position) {
    if (!note)
        return false;
    const bool own = KeptOnNote(*note);
    if (own && note->mIndexPlace < Node::kIndexUnlisted)
        return false;
    if (own && FitsOnNote(position)) {
        // Recorded on the first filing only: a removed note is marked unlisted, not unknown, and
        // is still in mKnown.
        if (note->mIndexPlace == Node::kIndexUnknown)
            mKnown[note];
        note->mIndexPlace = std::uint32_t(position);
    } else {
        // One search finds the note or makes its slot.
        const std::size_t filed = mElsewhere.size();
        std::size_t& place = mElsewhere[note];
        // An unchanged size means the note was already filed; its old place is kept.
        if (mElsewhere.size() == filed)
            return false;
        place = position;
    }
    // Remove looks the note up by the number it has then, so a number must not change while the
    // note is filed.
    const unsigned long number = note->GetFablegroveID();
    if (mByNumber.Add(number, note) != nullptr)
        mMoreByNumber[number].push_back(note);
    return true;
}

bool NodeIndex::Has(const Node* note) const {
    if (!note)
        return false;
    if (FiledElsewhere(note))
        return true;
    // Only a note the index has a record of is alive to be asked.
    return mKnown.contains(note) && note->mIndexPlace < Node::kIndexUnlisted;
}

// Reads the note, so it needs a live one; Has takes a pointer that may be stale.
bool NodeIndex::Holds(const Node& note) const { return PositionOf(&note) != kNoPosition; }

std::size_t NodeIndex::PositionOf(const Node* note) const {
    if (!note)
        return kNoPosition;
    if (mElsewhere.size())
        if (const std::size_t* at = mElsewhere.Find(note))
            return *at;
    if (ListedOnNote(*note))
        return note->mIndexPlace;
    return kNoPosition;
}

// Moves a note that is already filed and ignores others. A note in the table stays there even when
// its new place would fit on the note.
void NodeIndex::SetPosition(Node* note, std::size_t position) {
    if (!note)
        return;
    if (mElsewhere.size())
        if (std::size_t* at = mElsewhere.Find(note)) {
            *at = position;
            return;
        }
    if (!ListedOnNote(*note))
        return;
    if (FitsOnNote(position)) {
        note->mIndexPlace = std::uint32_t(position);
        return;
    }
    // The mark goes on as the place moves to the table, so that the note has one place and not
    // two.
    note->mIndexPlace = Node::kIndexUnlisted;
    mElsewhere[note] = position;
}

void NodeIndex::AskFor(const Node* note) const {
    if (note)
        mByNumber.AskFor(note->GetFablegroveID());
}

void NodeIndex::Renumber(const std::vector<Node*>& notes, std::size_t from) {
    // With no note filed elsewhere, each listed note is the owner's with its place on itself.
    if (mElsewhere.size() != 0 || !FitsOnNote(notes.size())) {
        for (std::size_t i = from; i < notes.size(); ++i)
            SetPosition(notes[i], i);
        return;
    }
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = from; i < notes.size(); ++i) {
        // Notes are fetched 16 ahead of the write; the test keeps the look ahead inside the
        // vector.
        if (i + kAhead < notes.size())
            prefetch::ForWrite(&notes[i + kAhead]->mIndexPlace);
        notes[i]->mIndexPlace = std::uint32_t(i);
    }
}

void NodeIndex::Remove(Node* note) {
    if (!note)
        return;
    if (!(mElsewhere.size() && mElsewhere.Erase(note)) && ListedOnNote(*note))
        note->mIndexPlace = Node::kIndexUnlisted;
    const unsigned long number = note->GetFablegroveID();
    Node* const first = mByNumber.Find(number);
    if (first == nullptr)
        return;
    const auto more = mMoreByNumber.find(number);
    // With A, B and C filed under one number, removing A makes B the first and leaves C waiting;
    // removing B then makes C the first and empties the list.
    if (first == note) {
        if (more == mMoreByNumber.end()) {
            mByNumber.Erase(number);
            return;
        }
        // The next one filed comes first.
        mByNumber.Replace(number, more->second.front());
        more->second.erase(more->second.begin());
    } else if (more != mMoreByNumber.end()) {
        std::erase(more->second, note);
    }
    // An emptied list must go, because removing the first note takes the front of whatever list it
    // finds.
    if (more != mMoreByNumber.end() && more->second.empty())
        mMoreByNumber.erase(more);
}

// Ends the record that Has relies on but leaves the number's entry alone, which is for Remove to
// clear. Marked unknown, the note is recorded afresh if it is added again.
void NodeIndex::Forget(Node* note) {
    if (!note || note->GetHypertext() != mOwner || note->mIndexPlace == Node::kIndexUnknown)
        return;
    mKnown.Erase(note);
    note->mIndexPlace = Node::kIndexUnknown;
}

// Offers the notes with this number in filing order and returns the first that visit accepts, or
// null.
template <typename Visit> Node* NodeIndex::FirstOf(unsigned long id, Visit visit) const {
    Node* const first = mByNumber.Find(id);
    if (first == nullptr)
        return nullptr;
    if (visit(first))
        return first;
    if (const auto more = mMoreByNumber.find(id); more != mMoreByNumber.end())
        for (Node* note : more->second)
            if (visit(note))
                return note;
    return nullptr;
}

Node* NodeIndex::Find(unsigned long id) const {
    return FirstOf(id, [](const Node*) { return true; });
}

Node* NodeIndex::FindCreatorPrefix(unsigned long id, const std::string& prefix) const {
    return FirstOf(
        id, [&](const Node* note) { return note->GetFablegroveCreator().starts_with(prefix); });
}

Node* NodeIndex::Find(unsigned long id, const std::string& creator) const {
    return FirstOf(id, [&](const Node* note) { return note->GetFablegroveCreator() == creator; });
}
