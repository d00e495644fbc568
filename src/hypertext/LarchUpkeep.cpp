// The application model's upkeep: repairs after reading, the agents' work and sorting on
// every delivery, and the document's word profile.

#include "hypertext/Larch.h"

#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "language/Lynx.h"
#include "language/ProfileBuild.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/NodeID.h"
#include "model/PointerTable.h"
#include "model/Value.h"
#include "toolbox/sys/Clock.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Flags that can move a sort key: a name, a value, the children, the text, the definitions.
constexpr unsigned long kMayReorder = Node::kChangeNote | Node::kChangeValue |
                                      Node::kChangeChildren | Node::kChangeText |
                                      Node::kChangeDefinitions;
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
    if (!AnyContainerCanSort())
        return;
    const std::vector<Node*> containers = ContainersToSort(*pending);
    // The new orders join this delivery instead of starting deliveries of their own.
    StHoldChanges holding(this);
    for (Node* n : containers) {
        ++mSortingVisits;
        if (n->SortNow())
            pending->Add(n, Node::kChangeChildren);
    }
}

bool Larch::AnyContainerCanSort() const {
    if (HasAgents())
        return true;
    // Each container asks its "Sort" and sorts by the attribute it names, if valid.
    Node* root = Root();
    const Attribute* sort = root ? root->GetAttribute("Sort") : nullptr;
    const Value* every = sort ? sort->ValueForEveryNote() : nullptr;
    if (every == nullptr)
        return true;
    const Attribute* key = root->GetAttribute(every->AsString());
    return key != nullptr && key->IsValid();
}

std::vector<Node*> Larch::ContainersToSort(const Change& pending) const {
    std::vector<Node*> containers;
    // A changed note can move among its siblings, and so can every container above it (a
    // key may count what lies below); its own children may move under new sort settings.
    // The notes that stand for it or inherit from it can move likewise.
    std::vector<Node*> pendingNotes;
    pendingNotes.reserve(pending.Entries().size());
    for (const auto& [entry, flags] : pending.Entries()) {
        if (!(flags & kMayReorder))
            continue;
        // A report for the whole document or a new definition can move any note.
        if (entry == nullptr || (flags & Node::kChangeDefinitions)) {
            for (Node* n = Root(); n != nullptr; n = n->Next())
                containers.push_back(n);
            return containers;
        }
        // The entries name each note once.
        pendingNotes.push_back(const_cast<Node*>(entry));
    }
    // Every note met on the way up, with its depth, so that each chain is climbed once. A
    // note without children is nobody's ancestor: it needs no place here, which keeps the
    // table as small as the containers above the changes when a batch makes many notes.
    PointerTable<Node, std::size_t> depth;
    std::vector<Node*> chain;
    auto withAncestors = [&](Node* n) {
        if (!n->Son())
            n = n->Father();
        chain.clear();
        const std::size_t* known = nullptr;
        for (; n != nullptr && !(known = depth.Find(n)); n = n->Father())
            chain.push_back(n);
        std::size_t d = known ? *known + 1 : 0;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            depth[*it] = d++;
    };
    // The notes reached through prototype links, each followed once; a document that uses
    // no prototypes has none to look up.
    std::unordered_set<const Node*> heirs;
    LinkManager* links = UsingPrototypes() ? Links() : nullptr;
    while (!pendingNotes.empty()) {
        Node* note = pendingNotes.back();
        pendingNotes.pop_back();
        if (note->IsHidden() || note->GetHypertext() != this)
            continue;
        withAncestors(note);
        for (AliasNode* alias : note->Aliases())
            withAncestors(alias);
        if (!links)
            continue;
        for (const Link* link : links->ListLinksFrom(note, true))
            if (link->IsPrototype())
                if (Node* heir = link->DestNode(); heir && heirs.insert(heir).second)
                    pendingNotes.push_back(heir);
    }
    // Fewer than two children never reorder. The keys are taken once: outer containers
    // first, as a walk of the tree takes them.
    struct Keyed {
        std::size_t depth;
        unsigned long order;
        Node* note;
    };
    std::vector<Keyed> keyed;
    depth.ForEach([&](const Node* n, std::size_t d) {
        if (n->Son() && n->Son()->Brother())
            keyed.push_back({d, n->GetOutlineOrder(), const_cast<Node*>(n)});
    });
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        return x.depth != y.depth ? x.depth < y.depth : x.order < y.order;
    });
    containers.reserve(keyed.size());
    for (const Keyed& k : keyed)
        containers.push_back(k.note);
    return containers;
}

bool Larch::LynxIsStale() const {
    // A profile never built is built now, whatever the clock says.
    if (!mLynx)
        return true;
    const SInt32 elapsed = SInt32(TickCount() - mLynxTime);
    return CellCount() <= kMostNotesRebuiltAlways || elapsed > kLongestProfileAge;
}

void Larch::SetLynxTally(const std::vector<int>& holding) {
    if (!mLynx)
        mLynx = std::make_unique<Lynx>(Words());
    mLynx->SetTally(holding);
    mLynxTime = TickCount();
}

void Larch::PrepareLynx() {
    ProfileBuild build(this);
    if (!build.Needed())
        return;
    if (Node* root = Root()) {
        for (Node* n = root->Next(); n != nullptr; n = n->Next())
            build.Add(n);
    }
    build.Finish();
}
