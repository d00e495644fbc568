#pragma once
// A set of notes ordered by identity (their addresses), never by number: renumbering a note
// leaves its place in the set alone.

#include <set>

class Node;

class NodeSet : public std::set<Node*> {
public:
    bool contains(const Node* note) const { return count(const_cast<Node*>(note)) != 0; }
};
