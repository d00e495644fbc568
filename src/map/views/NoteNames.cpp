#include "map/views/NoteNames.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/Value.h"

void NoteNames::For(Hypertext* document) {
    Node* root = document ? document->Root() : nullptr;
    const UInt64 serial = document ? document->ContentSerial() : 0;
    const unsigned long long shape = Tree::ShapeGeneration();
    if (document == mDocument && root == mRoot && serial == mSerial && shape == mShape &&
        mBuilds > 0)
        return;
    mDocument = document;
    mRoot = root;
    mSerial = serial;
    mShape = shape;
    ++mBuilds;
    mBytes.clear();
    mStarts.assign(1, 0);
    mNotes.clear();
    for (Node* note = root ? root->Son() : nullptr; note; note = note->Next()) {
        const Node* original = note->Original();
        const Value* value = original->Get(original->NameAttribute());
        if (const std::string* kept = value ? value->KeptText() : nullptr)
            mBytes += *kept;
        else if (value)
            mBytes += value->AsString();
        mStarts.push_back(mBytes.size());
        mNotes.push_back(note);
    }
}
