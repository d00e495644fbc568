#pragma once
// Where a drag over a map pane would land: the note under the mouse, or none for the map's
// background, and the part of it, as the drop rules have settled them.

class Node;

class DropTarget {
public:
    // Drop parts: before and after the note among its siblings, into it, and the background
    // of the viewed note itself.
    static constexpr int kBeforePart = 5;
    static constexpr int kAfterPart = 6;
    static constexpr int kIntoPart = 7;
    static constexpr int kLayoutBackgroundPart = 10;
    static constexpr int kOwnBackgroundPart = 11;

    DropTarget() = default;
    DropTarget(Node* note, int part) : node(note), part(part) {}
    DropTarget(const DropTarget&) = default;
    DropTarget& operator=(const DropTarget&) = default;
    virtual ~DropTarget() = default;

    bool operator==(const DropTarget& other) const {
        return node == other.node && part == other.part;
    }

    Node* node = nullptr; // not owned
    int part = 0;
};
