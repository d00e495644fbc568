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

class Node;

class NodeIndex {
public:
    virtual ~NodeIndex() = default;

    static constexpr std::size_t kNoPosition = std::size_t(-1);

    // Filed under the note's number as it is now; false when it was filed already.
    bool Add(Node* note, std::size_t position);
    void Remove(Node* note);
    Node* Find(unsigned long id) const;
    Node* Find(unsigned long id, const std::string& creator) const;
    // The first note of the number whose creator begins with the text.
    Node* FindCreatorPrefix(unsigned long id, const std::string& prefix) const;
    bool Has(const Node* note) const { return note && mNodes.contains(note); }
    std::size_t PositionOf(const Node* note) const;
    void SetPosition(const Node* note, std::size_t position);

private:
    // Each number's notes in the order they were filed: the first (held in place or hashed,
    // so that a lookup costs the same in a document of any size), and those filed after it
    // under the same number, which few numbers have.
    NodeIndexNumbers mByNumber;
    std::unordered_map<unsigned long, std::vector<Node*>> mMoreByNumber;

    // Calls visit with each note of the number in filing order until it answers true.
    template <typename Visit> Node* FirstOf(unsigned long id, Visit visit) const;
    // Each registered note's place, in one array of slots: a note filed costs no
    // allocation, and a large batch of new notes no chain of nodes to follow.
    PointerTable<Node, std::size_t> mNodes;
};
