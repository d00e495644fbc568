// The concrete note's word profile.

#include "model/CNode.h"

#include "hypertext/Hypertext.h"
#include "language/Lynx.h"
#include "language/WordTable.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/Value.h"

#include <string>
#include <vector>

void CNode::Index() {
    // Text and name are the original's: an edit made through an alias re-indexes it.
    if (Node* original = Original(); original != this) {
        original->Index();
        return;
    }
    if (!mIndexing)
        return;
    Hypertext* h = GetHypertext();
    if (h)
        h->ContentChanged();
    // While changes accumulate, a note edited many times counts its words once.
    if (h && h->AccumulatingChanges()) {
        if (!mIndexWaiting) {
            mIndexWaiting = true;
            mIndexPlace = h->DeferIndex(this);
        }
        return;
    }
    CountWords();
}

Lynx* CNode::GetLynx() const {
    if (mIndexWaiting)
        const_cast<CNode*>(this)->CountWords();
    return mLynx.get();
}

void CNode::CountWords() {
    Hypertext* h = GetHypertext();
    if (mIndexWaiting) {
        mIndexWaiting = false;
        if (h)
            h->ForgetIndex(mIndexPlace, this);
    }
    // The words are kept in the document's table; a note come from another document starts
    // a profile there.
    if (!mLynx || (h && mLynx->Table() != h->Words()))
        mLynx = std::make_unique<Lynx>(h ? h->Words() : std::shared_ptr<WordTable>());
    // The words of the text, the name and the user texts, counted together; a text a value
    // keeps is counted where it lies.
    const std::string name = Name();
    std::vector<const std::string*> texts{&GetContent()->GetText(), &name};
    std::vector<std::string> made;
    mLynx->clear();
    const Attribute* user = h ? GetAttribute("User") : nullptr;
    if (user && user->IsValid()) {
        // The category's whole subtree, and nothing after it.
        const Attribute* end = user;
        while (end && !end->Brother())
            end = end->Father();
        end = end ? end->Brother() : nullptr;
        std::vector<const Value*> values;
        for (const Attribute* a = user->Next(); a && a != end; a = a->Next()) {
            if (!a->IsValid() || a->IsAttributeCategory() || a->GetType() != Value::kString)
                continue;
            if (const Value* v = Get(a))
                values.push_back(v);
        }
        // Room for every text first: the list points into it.
        made.reserve(values.size());
        for (const Value* v : values) {
            if (const std::string* kept = v->KeptText()) {
                texts.push_back(kept);
            } else {
                made.push_back(v->AsString());
                texts.push_back(&made.back());
            }
        }
    }
    mLynx->Extend(texts);
}

void CNode::SuspendIndexing() {
    // A count that waits for the batch's end stays waiting: it is made once, of the note as
    // it is then, not once now and again when indexing resumes.
    mIndexing = false;
}

void CNode::ResumeIndexing() {
    mIndexing = true;
    Index();
}
