// Notes made from a span of a note's text.

#include "hypertext/Larch.h"

#include "hypertext/LarchNoteAction.h"
#include "model/Node.h"

// The root is turned away here because it has no parent to hold a sibling, and the action's
// constructor throws for a source without one.
void Larch::MakeNote(Node* note, long start, long length, HypertextView* view) {
    if (note == nullptr || note == Root() || !CanEdit())
        return;
    PostAction(new LarchNoteAction(note, start, length, view));
}

void Larch::MakeNoteInside(Node* note, long start, long length, HypertextView* view) {
    if (note == nullptr || note == Root() || !CanEdit())
        return;
    PostAction(new LarchNoteAction(note, note->YoungestSon(), start, length, view));
}
