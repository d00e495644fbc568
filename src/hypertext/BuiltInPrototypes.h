#pragma once
// Finds or makes a document's ready-made prototype notes (Person, Event, Task, Code and an
// HTML template), kept in the top-level container "Prototypes", and the top-level "Inbox".
// Made on the stack around one call; an existing note is always returned untouched, so the
// user's changes to it survive.

class Hypertext;
class Node;

class BuiltInPrototypes {
public:
    explicit BuiltInPrototypes(Hypertext* hypertext) : mHypertext(hypertext) {}
    virtual ~BuiltInPrototypes() = default;

    // The note "Person" inside the container, never making either.
    virtual Node* HasPersonPrototype() const;
    // The container at "/Prototypes", else the first note of that name anywhere.
    virtual Node* HasContainer() const;
    // What a new document gets: Person, Event, Task and the Inbox.
    virtual void ForWisp();
    virtual Node* ForPerson();
    virtual Node* ForEvent();
    virtual Node* ForTemplate();
    virtual Node* ForTask();
    virtual Node* ForCode();
    virtual Node* Container();
    virtual Node* Inbox();
    // A read-only document, or none, gets nothing.
    virtual bool CanEdit() const;

private:
    // The child of that name in the container, made with `fill` setting its values when
    // missing.
    Node* Prototype(const char* name, void (*fill)(Node*));

    Hypertext* mHypertext; // not owned
};
