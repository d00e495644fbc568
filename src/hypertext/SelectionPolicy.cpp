/*
 * Keeps the selected note or notes and reports changes of selection on the notes concerned. The
 * single-note policy holds one pointer and mirrors it in the base class's list. The many-note
 * policy keeps three records in step: the list in selection order, a table from note to place in
 * that list, and a tally on each note of the selections holding it. Add and Deselect change all
 * three together, and ClearSelection undoes them all.
 */
#include "hypertext/SelectionPolicy.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/Value.h"
#include "toolbox/framework/LCommander.h"

#include <algorithm>

HypertextDoc* SelectionPolicy::GetDocument() const {
    return mDocument ? mDocument->GetDocument() : nullptr;
}

// A hidden note stays held though it is not handed out, so it is answered again once shown.
Node* FablegroveSelectionPolicy::GetSelectedCell() const {
    return mSelectedNode && !mSelectedNode->IsHidden() ? mSelectedNode : nullptr;
}

void FablegroveSelectionPolicy::SetSelection(const Node* note, bool) {
    LCommander::sUpdateCommandStatus = true;
    Node* old = mSelectedNode;
    // The policy hands out the notes it holds for changing; it never changes them itself.
    mSelectedNode = const_cast<Node*>(note);
    // Selecting the note already held reports nothing.
    if (old != mSelectedNode) {
        StChanges batch(mDocument);
        if (old)
            old->Changed(Node::kChangeSelection);
        if (mSelectedNode)
            mSelectedNode->Changed(Node::kChangeSelection);
    }
    mSelected.clear();
    if (mSelectedNode)
        mSelected.push_back(mSelectedNode);
}

void FablegroveSelectionPolicy::Deselect(const Node* note) {
    if (note && GetSelectedCell() == note)
        SetSelection(nullptr, false);
}

bool FablegroveSelectionPolicy::IsSelected(const Node* note) const {
    return note && note == mSelectedNode;
}

Node* LarchSelectionPolicy::GetSelectedCell() const {
    if (mMembers.size() != 1)
        return nullptr;
    // The list may still hold a gap beside the one member, as [null, B], so the note is taken from
    // the gapless copy.
    Node* only = GetSelectedCells().at(0);
    return only->IsHidden() ? nullptr : only;
}

Node* LarchSelectionPolicy::GetFirstSelectedCell() const {
    for (Node* n : mSelected) {
        if (n && !n->IsHidden())
            return n;
    }
    return nullptr;
}

NodeVector LarchSelectionPolicy::GetSelectedCells() const {
    if (mGaps == 0)
        return mSelected;
    NodeVector selected;
    for (Node* n : mSelected)
        if (n)
            selected.push_back(n);
    return selected;
}

void LarchSelectionPolicy::ClearSelection() {
    StChanges batch(mDocument);
    for (Node* n : mSelected)
        if (n) {
            Uncount(n);
            n->Changed(Node::kChangeSelection);
        }
    mSelected.clear();
    mMembers.Clear();
    mGaps = 0;
}

void LarchSelectionPolicy::SetSelection(const Node* note, bool extend) {
    // Extending to a note already selected leaves its SelectionCount alone; without extend the
    // note is cleared and added anew, and the count rises.
    if (extend && IsSelected(note))
        return;
    LCommander::sUpdateCommandStatus = true;
    StChanges batch(mDocument);
    if (!extend)
        ClearSelection();
    if (note)
        Add(const_cast<Node*>(note), note->GetAttribute("SelectionCount"));
}

void LarchSelectionPolicy::SetSelection(const NodeVector& notes, bool extend) {
    StChanges batch(mDocument);
    LCommander::sUpdateCommandStatus = true;
    if (!extend)
        ClearSelection();
    // Looked up once: a marquee or Select All hands every note of a map over here. The
    // members' table takes its size at once rather than growing through every size below it.
    mMembers.Reserve(mMembers.size() + std::size_t(notes.size()));
    const Attribute* count = nullptr;
    for (Node* n : notes) {
        if (!n)
            continue;
        if (!count)
            count = n->GetAttribute("SelectionCount");
        Add(n, count);
    }
}

void LarchSelectionPolicy::Add(Node* note, const Attribute* count) {
    const std::size_t members = mMembers.size();
    // The lookup inserts a missing note, so an unchanged size means it was selected already: a
    // note listed twice is counted once.
    std::size_t& place = mMembers[note];
    if (mMembers.size() == members)
        return;
    place = mSelected.size();
    mSelected.push_back(note);
    if (note->mSelections != Node::kManySelections)
        ++note->mSelections;
    const Value* times = note->Get(count);
    note->Set(count, Value::ForInt(SInt32((times ? times->AsLong() : 0) + 1)));
    note->Changed(Node::kChangeSelection);
}

// A tally at kManySelections stays there, since the exact number is lost: lowered, it could reach
// zero while a selection still holds the note, and IsSelected would deny it.
void LarchSelectionPolicy::Uncount(Node* note) {
    if (note->mSelections != Node::kManySelections)
        --note->mSelections;
}

void LarchSelectionPolicy::Deselect(const Node* note) {
    const std::size_t* place = IsCounted(note) ? mMembers.Find(note) : nullptr;
    if (!place)
        return;
    // A gap at its place, closed once gaps are half the list: deleting every selected note
    // deselects each in turn.
    mSelected.GetList()[*place] = nullptr;
    mMembers.Erase(note);
    // With A, B, C, D selected, letting go of A and B leaves two gaps, and 4 > 4 fails; C makes
    // three, 6 > 4 closes the list to [D], and D's place becomes 0.
    if (++mGaps * 2 > mSelected.GetList().size()) {
        auto& list = mSelected.GetList();
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (std::size_t i = 0; i < list.size(); ++i)
            mMembers[list[i]] = i;
        mGaps = 0;
    }
    Uncount(const_cast<Node*>(note));
    const_cast<Node*>(note)->Changed(Node::kChangeSelection);
}

bool LarchSelectionPolicy::IsCounted(const Node* note) { return note && note->mSelections != 0; }

bool LarchSelectionPolicy::IsSelected(const Node* note) const {
    return IsCounted(note) && mMembers.contains(note);
}
