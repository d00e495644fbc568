/*
 * Walks the outline once, at construction; the places then stay fixed, while At looks its note up
 * afresh on each call.
 */
#include "hypertext/NoteRoll.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"

NoteRoll::NoteRoll(Hypertext* document) : mDocument(document) {
    Node* root = document ? document->Root() : nullptr;
    if (!root)
        return;
    for (Node* n = root->Next(); n; n = n->Next())
        mNotes.emplace_back(n);
}

Node* NoteRoll::At(std::size_t place) const {
    return place < mNotes.size() ? mNotes[place].Get(mDocument) : nullptr;
}
