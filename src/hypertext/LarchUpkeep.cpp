// The application model's upkeep: repairs after reading, the agents' work and sorting on
// every delivery, and the document's word profile.

#include "hypertext/Larch.h"

#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "language/Lynx.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/NodeID.h"
#include "model/Value.h"
#include "toolbox/sys/Clock.h"

#include <unordered_map>
#include <vector>

namespace {

// Flags that can move a sort key: a name, the children, the text, the definitions.
constexpr unsigned long kMayReorder =
    Node::kChangeNote | Node::kChangeChildren | Node::kChangeText | Node::kChangeDefinitions;
// Small documents rebuild their profile on every request.
constexpr int kMostNotesRebuiltAlways = 250;
constexpr SInt32 kLongestProfileAge = 3599; // ticks: under a minute

} // namespace

void Larch::Check() {
    for (const char* name : {"Xpos", "Ypos", "ID", "Creator", "Created"})
        CantInherit(name);
    // The renumbered notes reach the views in one delivery.
    StChanges batch(this);
    std::unordered_map<unsigned long, const Node*> owners;
    for (Node* n = Root(); n != nullptr; n = n->Next()) {
        const Value* id = n->Get("ID");
        unsigned long number = id ? id->AsUnsignedLong() : 0;
        if (owners.contains(number))
            number = FixID(n);
        owners[number] = n;
    }
}

void Larch::CantInherit(const std::string& name) {
    if (Attribute* a = GetAttribute(name); a && a->IsValid())
        a->CanInherit(false);
}

unsigned long Larch::FixID(Node* note) {
    if (!note)
        return 0;
    const NodeID fresh(this);
    note->SetID(fresh.GetID(), fresh.GetCreator());
    // Aliases name their original by number: a file saved now must still join them.
    for (AliasNode* alias : note->Aliases()) {
        const bool forwarding = alias->CanForward();
        alias->CanForward(false);
        alias->SetUnsigned("Alias", note->GetFablegroveID());
        alias->CanForward(forwarding);
    }
    return note->GetFablegroveID();
}

void Larch::DoChanges() {
    Change* pending = Changes();
    if (!pending || AccumulatingChanges())
        return;
    if (HypertextDoc* document = GetDocument()) {
        pending->AddChangedNodesTo(document->AgentList());
        // A report for the whole document names no note for the agents to look at.
        document->AgentList().erase(nullptr);
    }
    UpdateSorting();
    Hypertext::DoChanges();
}

void Larch::UpdateSorting() {
    Change* pending = Changes();
    if (!pending || !pending->HasChange(kMayReorder))
        return;
    // The new orders join this delivery instead of starting deliveries of their own.
    StHoldChanges holding(this);
    for (Node* n = Root(); n != nullptr; n = n->Next()) {
        if (n->SortNow())
            pending->Add(n, Node::kChangeChildren);
    }
}

void Larch::PrepareLynx() {
    const bool made = !mLynx;
    if (made)
        mLynx = std::make_unique<Lynx>();
    const SInt32 elapsed = SInt32(TickCount() - mLynxTime);
    // A profile never built is built now, whatever the clock says.
    if (!made && CellCount() > kMostNotesRebuiltAlways && elapsed <= kLongestProfileAge)
        return;
    std::vector<const Lynx*> profiles;
    if (Node* root = Root()) {
        for (Node* n = root->Next(); n != nullptr; n = n->Next()) {
            if (!n->IsAlias())
                profiles.push_back(n->GetLynx());
        }
    }
    mLynx->clear();
    mLynx->Merge(profiles);
    mLynxTime = TickCount();
}
