#include "hypertext/Hypertext.h"

#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/SelectionPolicy.h"

Hypertext::Hypertext(HypertextDoc* document)
    : mDocument(document), mChanges(std::make_shared<Change>()) {}

Hypertext::~Hypertext() {
    // What is still pending is dropped, not delivered.
    if (mChanges)
        mChanges->Clear();
}

bool Hypertext::AccumulatingChanges() const {
    return mChanges && mChanges->Holding();
}

void Hypertext::AccumulateChanges(bool on) {
    if (!mChanges)
        return;
    HoldChanges(on);
    if (!on)
        DoChanges();
}

void Hypertext::HoldChanges(bool on) {
    if (mChanges)
        mChanges->Hold(on);
}

bool Hypertext::IgnoringChanges() const {
    return mChanges && !mChanges->Enabled();
}

void Hypertext::IgnoreChanges(bool on) {
    if (mChanges)
        mChanges->Enable(!on);
}

void Hypertext::SetSelectionPolicy(SelectionPolicy* policy) {
    if (policy != mSelection.get())
        mSelection.reset(policy);
}

bool Hypertext::HasView(Changeable* view) const {
    return mDocument && mDocument->Views()->Has(view);
}

void Hypertext::Changed(const Node* note, unsigned long flags) {
    AddChange(note, flags);
    DoChanges();
}

void Hypertext::Changed(const Change& change) {
    if (!mChanges)
        return;
    mChanges->Add(change);
    DoChanges();
}

void Hypertext::SetModified(unsigned char on) {
    if (mDocument)
        mDocument->SetModified(on != 0);
}

bool Hypertext::IsModified() const {
    return mDocument && mDocument->IsModified();
}

void Hypertext::AddChange(const Node* note, unsigned long flags) {
    if (mChanges)
        mChanges->Add(note, flags);
}

void Hypertext::DoChanges() {
    if (!mChanges || !mChanges->Enabled() || AccumulatingChanges())
        return;
    if (mChanges->IsModified())
        SetModified(true);
    Change delivery(*mChanges);
    // What the views change while they refresh is not recorded. Should a view throw, the
    // guard restores recording and the pending set stays for the next delivery.
    StIgnoreChanges ignoring(this);
    std::vector<Changeable*> views;
    if (mDocument)
        views = mDocument->Views()->Changeables();
    delivery.ExecuteFor(views, this);
    mChanges->Clear();
}
