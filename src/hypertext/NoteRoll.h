#pragma once
// The notes of a document in outline order, from the root's first child on, kept by their
// identity: a walk spread over many slices, between which the user may edit, finds each note
// again and passes over those deleted meanwhile.

#include "hypertext/NoteReference.h"

#include <cstddef>
#include <vector>

class Hypertext;
class Node;

class NoteRoll {
public:
    // Empty without a document or a root.
    explicit NoteRoll(Hypertext* document);

    std::size_t size() const { return mNotes.size(); }
    // The note at the place, or none when it left the document or was deleted.
    Node* At(std::size_t place) const;

private:
    Hypertext* mDocument;
    std::vector<NoteReference> mNotes;
};
