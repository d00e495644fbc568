/*
 * Supplies the inherited date code with the note's modification time, or 0 without a note.
 */
#include "export/codes/MarkupModified.h"

#include "model/Node.h"

long long MarkupModified::GetTime(const Node* note) const { return note ? note->Modified() : 0; }
