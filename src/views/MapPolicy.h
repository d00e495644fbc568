#pragma once
// What a document window's map answers and does for the actions and commands that reach it:
// the window's policy classes implement it for their kind of map.

#include "toolbox/framework/MacTypes.h"

class Node;

class MapPolicy {
public:
    virtual ~MapPolicy() = default;
    // Scrolls the window's map so that the note shows.
    virtual void ScrollTo(const Node* note) = 0;
    // Expands or collapses the note's children in the window's map.
    virtual void ExpandNode(Node* note, bool expand) = 0;
    // The map's scroll position; a map that does not scroll leaves the point as it is.
    virtual void GetMapScrollPosition(SPoint32&) const {}
    virtual void SetMapScrollPosition(const SPoint32&) {}
};
