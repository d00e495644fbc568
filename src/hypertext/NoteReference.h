#pragma once
// A note held by its identity rather than its address: it finds the note again as long as
// the document holds it, and never a note made later where a deleted one lay.

#include <string>

class Hypertext;
class Node;

class NoteReference {
public:
    NoteReference() = default;
    explicit NoteReference(const Node* note) { Set(note); }

    // None forgets the note.
    void Set(const Node* note);
    bool IsSet() const { return mSet; }
    // The note, while the document holds it and it is not deleted; else none.
    Node* Get(Hypertext* document) const;

private:
    unsigned long mNumber = 0;
    std::string mCreator;
    bool mSet = false;
};
