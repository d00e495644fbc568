#include "hypertext/Larch.h"

#include "foundation/Change.h"
#include "hypertext/FablegroveColorAttribute.h"
#include "hypertext/LarchAttributeTable.h"
#include "hypertext/WispViews.h"
#include "language/Action.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/Props.h"

#include <vector>

// The full attribute table replaces the base set before the root is made again, so that no
// note keeps a value of an attribute that is gone.
Larch::Larch(HypertextDoc* document) : Hypertext(document) {
    InitializeProperties();
    UseConcreteRoot();
}

Larch::Larch(SFile& file, HypertextDoc* document) : Hypertext(file, document) {
    InitializeProperties();
    UseConcreteRoot();
}

void Larch::InitializeProperties() {
    Props& props = *Attributes();
    props.Clear();
    AttributesRebuilt();
    GetFablegroveColorAttributes()->clear();
    LarchAttributeTable::Build(props);
    props.CreateBasicAttribute("User");
}

void Larch::UseConcreteRoot() {
    StIgnoreChanges ignoring(this);
    if (Node* root = Root()) {
        SetRoot(nullptr);
        delete root;
    }
    SetRoot(CNode::Create(this));
    UpdateRootName();
    SetViewPolicy(new WispViews(this));
}

Node* Larch::MakeNode() { return CNode::Create(this); }

Node* Larch::MakeNode(const FgvCellStruct* record) { return CNode::Create(this, record); }

Node* Larch::MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) {
    return CNode::Create(name.c_str(), parent, after, x, y, true);
}

void Larch::UpdateOutlineOrder() {
    unsigned long order = 0;
    for (Node* n = Root(); n != nullptr; n = n->Next())
        n->SetOutlineOrder(order++);
}

void Larch::Sort() {
    for (Node* n = Root(); n != nullptr; n = n->Next())
        n->SortNow();
}

void Larch::FetchFromNetwork(Node* note) {
    if (!note)
        return;
    const std::string command = note->GetString("AutoFetchCommand");
    if (command.empty())
        return;
    std::vector<std::string> none;
    Action::Create(this, command)->Apply(note, none);
}

void Larch::LinkAdded(Link* link) {
    if (!link || !link->IsPrototype())
        return;
    if (Node* destination = link->DestNode())
        destination->SetPrototypeCache(link);
}

void Larch::LinkRemoved(Link* link) {
    if (!link || !link->IsPrototype())
        return;
    // Only the link that is the note's prototype clears it; a second prototype link read
    // from a file leaves the first in place.
    CNode* destination = dynamic_cast<CNode*>(link->DestNode());
    if (destination && destination->PrototypeLink() == link)
        destination->SetPrototypeCache(nullptr);
}
