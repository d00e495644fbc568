#pragma once
// A document's notes by identity number (several notes may share one, from different
// creators) with the set of registered notes, each with its place in the document's list of
// all notes.

#include "hypertext/NodeIndexNumbers.h"
#include "model/PointerTable.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class Hypertext;
class Node;

class NodeIndex {
public:
    // The index of the document's notes: a note of the document keeps its place on itself.
    explicit NodeIndex(const Hypertext* owner) : mOwner(owner) {}
    virtual ~NodeIndex() = default;

    static constexpr std::size_t kNoPosition = std::size_t(-1);

    // Filed under the note's number as it is now; false when it was filed already.
    bool Add(Node* note, std::size_t position);
    void Remove(Node* note);
    // Asks for the memory that filing the note or taking it out will read: its number's
    // place, which lies apart from the note.
    void AskFor(const Node* note) const;
    // The note, taken out, is destroyed or leaves for another document: the index keeps no
    // record of it.
    void Forget(Node* note);
    Node* Find(unsigned long id) const;
    Node* Find(unsigned long id, const std::string& creator) const;
    // The first note of the number whose creator begins with the text.
    Node* FindCreatorPrefix(unsigned long id, const std::string& prefix) const;
    // Asks no note that the index keeps no record of, so the pointer may be to a note that
    // has gone.
    bool Has(const Node* note) const;
    // As Has, for a note that is alive: answered from the note, with no table to search.
    bool Holds(const Node& note) const;
    std::size_t PositionOf(const Node* note) const;
    void SetPosition(Node* note, std::size_t position);
    // Each note of the list from `from` on takes its place in it, the list having closed up
    // its gaps: written on the notes alone, with the notes a few places on asked for meanwhile,
    // since the list's notes lie scattered through memory.
    void Renumber(const std::vector<Node*>& notes, std::size_t from);

private:
    // Each number's notes in the order they were filed: the first (held in place or hashed,
    // so that a lookup costs the same in a document of any size), and those filed after it
    // under the same number, which few numbers have.
    NodeIndexNumbers mByNumber;
    std::unordered_map<unsigned long, std::vector<Node*>> mMoreByNumber;

    // Calls visit with each note of the number in filing order until it answers true.
    template <typename Visit> Node* FirstOf(unsigned long id, Visit visit) const;
    // Whether the note's place is kept on the note: a note of the owner's, at a place that
    // fits there.
    bool KeptOnNote(const Node& note) const;
    bool FitsOnNote(std::size_t position) const;
    // Whether the note, one of the owner's, is in the list with its place kept on itself.
    bool ListedOnNote(const Node& note) const;
    // Whether the note's place is kept in the table, not on the note.
    bool FiledElsewhere(const Node* note) const {
        return mElsewhere.size() != 0 && mElsewhere.contains(note);
    }

    const Hypertext* mOwner;
    // The owner's notes that this index has a record of, filed or not (hidden): a pointer to
    // a note that may have gone is looked for among them before the note is asked. A note
    // joins them when first filed and leaves when destroyed or moved away, so that hiding
    // and showing touch the set not at all.
    PointerTable<Node> mKnown;
    // The places of notes filed here that cannot keep theirs on themselves: a note of
    // another document, or a place too far down the list.
    PointerTable<Node, std::size_t> mElsewhere;
};
