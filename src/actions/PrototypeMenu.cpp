/*
 * Lists the document's prototypes in a menu and applies the chosen one to a set of notes. Build
 * fills the menu and mPrototypes in the same order, and Do turns an item number back into an index
 * of that list, so Build must run before Do. IncludePrivateNotes takes effect at the next Build.
 */
#include "actions/PrototypeMenu.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "platform/SMenu.h"

PrototypeMenu::PrototypeMenu(SMenu* menu, Hypertext* hypertext, Node* currentPrototype,
                             Node* target, const NodeVector& targets)
    : mMenu(menu), mHypertext(hypertext), mCurrentPrototype(currentPrototype), mTarget(target),
      mTargets(targets) {}

void PrototypeMenu::Build() {
    if (!mMenu)
        return;
    mMenu->Clear();
    mMenu->AddUTF("none", 0);
    mMenu->AddSeparator();
    mPrototypes.clear();
    if (mHypertext && mHypertext->Root()) {
        for (Node* n = mHypertext->Root(); n; n = n->Next()) {
            // An alias is skipped, so that a prototype is not listed again for each of its
            // aliases.
            if (n->IsAlias())
                continue;
            if (!mIncludePrivate && n->GetBoolean("Private"))
                continue;
            if (n->CanBePrototype())
                mPrototypes.push_back(n);
        }
    }
    // Item numbers start at 1, so 0 means that the current prototype is not in the list and
    // nothing is marked.
    int current = 0;
    int item = kFirstPrototypeItem;
    for (Node* prototype : mPrototypes) {
        mMenu->AddUTF(prototype->Name(), 0);
        // A prototype the target can't take is disabled rather than left out, which keeps the item
        // numbers in step with mPrototypes.
        if (mTarget && !mTarget->CanBePrototype(prototype))
            mMenu->Disable(item);
        if (prototype == mCurrentPrototype)
            current = item;
        ++item;
    }
    if (current) {
        mMenu->SetCurrentItem(current);
        mMenu->SetMark(current, kCheckMark);
    }
}

void PrototypeMenu::Do(int item) {
    // With three prototypes, item 5 gives index 2, the last one; item 6 gives 3 and is ignored, as
    // is the separator, item 2.
    if (item == kNoneItem)
        SetPrototype(mTargets, nullptr);
    else if (item >= kFirstPrototypeItem && item - kFirstPrototypeItem < int(mPrototypes.size()))
        SetPrototype(mTargets, mPrototypes[std::size_t(item - kFirstPrototypeItem)]);
}

void PrototypeMenu::SetPrototype(Node* note, Node* prototype) {
    if (!note)
        return;
    note->SetPrototype(prototype, true);
    // The choice of "none" arrives here as null and is passed on as the default too.
    if (auto* larch = dynamic_cast<Larch*>(note->GetHypertext()))
        larch->SetDefaultPrototype(prototype);
}

void PrototypeMenu::SetPrototype(const NodeVector& notes, Node* prototype) {
    // Copied first: a note's change may reach back into the set.
    const NodeVector copy = notes;
    for (Node* note : copy)
        SetPrototype(note, prototype);
}
