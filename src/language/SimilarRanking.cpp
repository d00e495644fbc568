/*
 * Answers whether a note is in a target's ranking from a set kept under the pass, target, count,
 * document and content serial; a change in one of them ranks again. StPass sets the pass that Has
 * reads.
 */
#include "language/SimilarRanking.h"

#include "hypertext/Hypertext.h"
#include "language/Lynx.h"
#include "model/Node.h"
#include "model/NodeVector.h"

namespace {

UInt64 sPasses = 0;
UInt64 sCurrent = 0; // the pass under way; 0 for none

} // namespace

UInt64 SimilarRanking::NewPass() { return ++sPasses; }

// Scopes nest: with pass 5 opened inside pass 3, the end of 5 brings 3 back.
SimilarRanking::StPass::StPass(UInt64 pass) : mOuter(sCurrent) { sCurrent = pass; }

SimilarRanking::StPass::~StPass() { sCurrent = mOuter; }

bool SimilarRanking::Has(const Node* note, const Node* target, int count) {
    const Hypertext* document = target->GetHypertext();
    const UInt64 content = document ? document->ContentSerial() : 0;
    const bool kept = sCurrent != 0 && mPass == sCurrent && mTarget == target && mCount == count &&
                      mDocument == document && mContent == content;
    if (!kept) {
        const Lynx* profile = target->GetLynx();
        // Stays empty without a profile; inside a pass that empty set is kept too.
        NodeVector ranked;
        if (profile)
            ranked = profile->MostSimilarTo(target, count, false);
        // With no pass to tie the ranking to, it is dropped, and the 0 in mPass makes the next
        // call rank again.
        if (sCurrent == 0) {
            mPass = 0;
            mNotes.clear();
            return ranked.Has(note);
        }
        mNotes.clear();
        for (int i = 0; i < ranked.size(); ++i)
            mNotes.insert(ranked.at(i));
        mPass = sCurrent;
        mTarget = target;
        mCount = count;
        mDocument = document;
        // Ranking may bring the document's own profile up to date; that changes nothing.
        mContent = document ? document->ContentSerial() : 0;
    }
    return mNotes.count(note) != 0;
}
