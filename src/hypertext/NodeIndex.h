#pragma once
// A document's notes by identity number (several notes may share one, from different
// creators) with the set of registered notes.

#include <map>
#include <set>
#include <string>

class Node;

class NodeIndex {
public:
    virtual ~NodeIndex() = default;

    // Filed under the note's number as it is now.
    void Add(Node* note);
    void Remove(Node* note);
    Node* Find(unsigned long id) const;
    Node* Find(unsigned long id, const std::string& creator) const;
    bool Has(const Node* note) const { return note && mNodes.count(note) != 0; }

private:
    std::multimap<unsigned long, Node*> mByNumber;
    std::set<const Node*> mNodes;
};
