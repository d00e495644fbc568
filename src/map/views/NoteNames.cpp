/*
 * Rebuilds the list of names only when one of the counters or pointers kept from the last build
 * has changed; otherwise a call costs a few comparisons and no walk of the tree.
 */
#include "map/views/NoteNames.h"

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "model/Node.h"
#include "model/Value.h"

void NoteNames::For(Hypertext* document) {
    Node* root = document ? document->Root() : nullptr;
    const Attribute* name = document ? document->GetNameAttribute() : nullptr;
    const unsigned long revision = name ? name->Revision() : 0;
    const unsigned long long definitions =
        (document ? document->Attributes()->Generation() : 0) + Attribute::DefinitionGeneration();
    const UInt64 prototypes = document ? document->PrototypeSerial() : 0;
    const unsigned long long shape = Tree::ShapeGeneration();
    // The build count makes the first call build even for a null document, when all else already
    // matches.
    if (document == mDocument && root == mRoot && name == mNameAttribute &&
        revision == mNameRevision && definitions == mDefinitions && prototypes == mPrototypes &&
        shape == mShape && mBuilds > 0)
        return;
    mDocument = document;
    mRoot = root;
    mNameAttribute = name;
    mNameRevision = revision;
    mDefinitions = definitions;
    mPrototypes = prototypes;
    mShape = shape;
    ++mBuilds;
    mBytes.clear();
    // Holds one entry more than there are notes: names "ab" and "c" give 0, 2, 3, so Name needs no
    // special case for the last.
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
