#include "hypertext/NoteReference.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"

void NoteReference::Set(const Node* note) {
    mSet = note != nullptr;
    mNumber = note ? note->GetID().GetID() : 0;
    mCreator = note ? note->GetID().GetCreator() : std::string();
}

Node* NoteReference::Get(Hypertext* document) const {
    Node* note = mSet && document ? document->FindNode(mNumber, mCreator) : nullptr;
    // A deleted note is kept hidden for undo; it is no longer the document's.
    return note && !note->IsHidden() ? note : nullptr;
}
