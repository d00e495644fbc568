/*
 * Supplies MarkupDate with the creation time, 0 without a note.
 */
#include "export/codes/MarkupCreated.h"

#include "model/Node.h"

long long MarkupCreated::GetTime(const Node* note) const { return note ? note->Created() : 0; }
