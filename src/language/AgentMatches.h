#pragma once
// The notes that match an agent's query in a pass, each with the groups its match captured.
// Most queries capture nothing, so the notes are a set of pointers and only the notes with
// groups take room for them: a pass that gathers every note of a large document keeps one
// small table.

#include "model/PointerTable.h"

#include <cstddef>
#include <string>
#include <vector>

class Node;

class AgentMatches {
public:
    void Add(const Node* note, std::vector<std::string> groups) {
        mNotes[note];
        if (!groups.empty())
            mGroups[note] = std::move(groups);
        else
            mGroups.Erase(note);
    }
    // The note is held, with the groups it has, or with none when it is new.
    void Keep(const Node* note) { mNotes[note]; }
    bool contains(const Node* note) const { return mNotes.contains(note); }
    // The groups of a note that matched; null for one that did not. Erasing or adding moves
    // them: copy what must outlive either.
    const std::vector<std::string>* Find(const Node* note) const {
        if (!mNotes.contains(note))
            return nullptr;
        const std::vector<std::string>* groups = mGroups.Find(note);
        return groups ? groups : &kNone;
    }
    bool Erase(const Node* note) {
        mGroups.Erase(note);
        return mNotes.Erase(note);
    }
    void Clear() {
        mNotes.Clear();
        mGroups.Clear();
    }
    void swap(AgentMatches& other) noexcept {
        mNotes.swap(other.mNotes);
        mGroups.swap(other.mGroups);
    }
    std::size_t size() const { return mNotes.size(); }
    // f(note, nothing) for each note, in no particular order.
    template <class F> void ForEach(F f) { mNotes.ForEach(f); }

private:
    static inline const std::vector<std::string> kNone;
    PointerTable<Node> mNotes;
    PointerTable<Node, std::vector<std::string>> mGroups;
};
