// The base model's notes made from a span of a note's text.

#include "hypertext/Hypertext.h"

#include "actions/NoteAction.h"
#include "model/Node.h"

void Hypertext::MakeNote(Node* note, long start, long length, HypertextView*) {
    if (length <= 0 || note == nullptr || note->IsRoot())
        return;
    PostAction(new NoteAction(note, start, length));
}

void Hypertext::MakeNoteInside(Node* note, long start, long length, HypertextView* view) {
    MakeNote(note, start, length, view);
}
