#include "hypertext/Hypertext.h"

// The generic model makes no note from a text selection.
void Hypertext::MakeNote(Node*, long, long, HypertextView*) {}

void Hypertext::MakeNoteInside(Node*, long, long, HypertextView*) {}
