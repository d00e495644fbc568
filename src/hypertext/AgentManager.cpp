/*
 * Spreads agent work over idle calls: Update steps mCursor's note through UpdateOne, which calls
 * Next once the note reports that it is done, so a note with work left keeps the cursor for the
 * next idle call. UpdateAll takes the whole tree in one go and leaves the cursor alone. Deleting
 * must run while the note is still linked into the tree, because Next walks on from it.
 */
#include "hypertext/AgentManager.h"

#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/sys/Clock.h"

bool AgentManager::sEnabled = true;

void AgentManager::Update(HypertextDoc* doc, bool all) {
    if (!sEnabled || !IsEnabled() || !doc || !doc->GetHypertext())
        return;
    if (all) {
        UpdateAll(doc);
        return;
    }
    NodeVector changed = doc->ChangedNotes();
    const UInt32 start = toolbox::Clock::Ticks();
    // The test comes last, so even a late idle call makes one step. The unsigned subtraction
    // survives a wrap of the tick counter: from 0xFFFFFFFE to 3 is 5 ticks, still within the
    // slice. Reaching the root ends the call, so a short document is not walked repeatedly.
    do {
        UpdateOne(doc, changed);
    } while (toolbox::Clock::Ticks() - start <= kSliceTicks && mCursor &&
             mCursor != doc->GetHypertext()->Root());
}

void AgentManager::UpdateOne(HypertextDoc* doc, NodeVector& changed) {
    Hypertext* h = doc->GetHypertext();
    if (!mCursor)
        Next(h);
    if (!mCursor)
        return;
    Node* note = mCursor;
    if (note->Do(changed, false))
        h->AddChange(note, Node::kChangeChildren);
    // The note's work may have moved the cursor off a note that went.
    if (mCursor == note && note->HasBeenDone())
        Next(h);
}

void AgentManager::Next(Hypertext* hypertext) {
    while (mCursor) {
        mCursor = mCursor->Next();
        if (!mCursor || (!mCursor->IsAlias() && !mCursor->IsHidden()))
            break;
    }
    if (!mCursor)
        mCursor = hypertext ? hypertext->Root() : nullptr;
}

void AgentManager::UpdateAll(HypertextDoc* doc) {
    if (!sEnabled || !IsEnabled() || !doc || !doc->GetHypertext())
        return;
    Hypertext* h = doc->GetHypertext();
    StChanges batch(h);
    NodeVector changed = doc->ChangedNotes();
    // Aliases and hidden notes are worked here too, though Next passes over them.
    for (Node* note = h->Root(); note; note = note->Next()) {
        if (note->Do(changed, true))
            h->AddChange(note, Node::kChangeChildren);
    }
}

void AgentManager::Deleting(const Node* note) {
    if (!note || !mCursor)
        return;
    Hypertext* h = note->GetHypertext();
    // The root going means the whole tree goes: nothing is left to walk.
    if (!h || h->Root() == note) {
        Reset();
        return;
    }
    if (mCursor != note)
        return;
    Next(h);
    if (mCursor == note)
        Reset();
}
