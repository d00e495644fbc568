#pragma once
// Makes the notes of a tree of XML elements (an outline, a mind map) on a stack of its own,
// so that a file nested as deeply as it likes cannot exhaust the program's. Each note's
// children are arranged once, after the last of them is made.

#include <functional>

class Node;
class XMLItem;

class ImportWalk {
public:
    // The note of one element under the parent, after the note made before it among the
    // parent's children (none for the first); none when the element makes no note, which
    // leaves its own elements unread. It may raise the framework's exception.
    using Make = std::function<Node*(const XMLItem* element, Node* parent, Node* after)>;
    // Told once every element inside the note's element has been read.
    using Done = std::function<void(const XMLItem* element, Node* note)>;

    ImportWalk(Make make, Done done);

    // The note of the element, with every note below it; none when the element makes none.
    Node* Walk(const XMLItem* element, Node* parent, Node* after) const;

    // A new note of the parent's document, moved into the parent after `after` (first when
    // none) at the map position 0, 0, without undo; 'nilP' without a parent or when none is
    // made.
    static Node* NewNote(Node* parent, Node* after);
    // A cleanup of the container's children with spacing 0.5, applied at once and not
    // entered in the undo history; nothing for a note without children.
    static void Arrange(Node* container);

private:
    Make mMake;
    Done mDone;
};
