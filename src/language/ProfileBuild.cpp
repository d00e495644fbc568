/*
 * Staleness is read once at construction, so Add and Finish agree; an empty Lynx over the
 * document's word table supplies the numbers under which counts gather until Finish hands them
 * over.
 */
#include "language/ProfileBuild.h"

#include "hypertext/Hypertext.h"
#include "language/Lynx.h"
#include "model/Node.h"

ProfileBuild::ProfileBuild(Hypertext* document)
    : mDocument(document), mNeeded(document && document->LynxIsStale()) {
    if (mNeeded)
        mTable = std::make_unique<Lynx>(document->Words());
}

ProfileBuild::~ProfileBuild() = default;

void ProfileBuild::Add(const Node* note) {
    if (mNeeded && note && !note->IsAlias())
        mTable->Tally(note->GetLynx(), mHolding);
}

void ProfileBuild::Finish() {
    if (mNeeded)
        mDocument->SetLynxTally(mHolding);
}
