// The concrete note's word profile.

#include "model/CNode.h"

#include "hypertext/Hypertext.h"
#include "language/Lynx.h"
#include "language/WordTable.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/Props.h"
#include "model/UserTextAttributes.h"
#include "model/Value.h"

#include <algorithm>
#include <string>
#include <utility>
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
    // While changes accumulate, a note edited many times counts its words once: when its
    // profile is first read, which a whole document's read leaves to whoever needs one.
    if (h && h->AccumulatingChanges()) {
        mIndexWaiting = true;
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
    mIndexWaiting = false;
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
    std::vector<const Value*> values;
    if (h)
        UserValues(h->Attributes()->UserTexts(), values);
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
    mLynx->Extend(texts);
}

void CNode::UserValues(const UserTextAttributes& counted, std::vector<const Value*>& values) const {
    // Those asked of every note, and those this note or a prototype holds a value of, in the
    // definitions' order: no walk of every definition for each note.
    std::vector<std::pair<std::size_t, const Attribute*>> held;
    auto hold = [&](const Attribute* a) {
        if (const std::size_t* place = counted.PlaceOf(a))
            held.emplace_back(*place, a);
    };
    for (const Attribute* a : counted.Asked())
        hold(a);
    // An alias reads its original's values where it holds none of its own.
    std::vector<const Node*> visited;
    for (const Node* start : {static_cast<const Node*>(this), Original()})
        for (const Node* n = start;
             n && std::find(visited.begin(), visited.end(), n) == visited.end();
             n = n->GetPrototype()) {
            visited.push_back(n);
            for (const auto& entry : n->Properties())
                hold(entry.first);
        }
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    for (const auto& [place, a] : held)
        if (const Value* v = Get(a))
            values.push_back(v);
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
