#pragma once
// A small document for the action tests: four notes (one of them concrete) with values and three
// links between them, a snapshot of everything an action may touch, and the undo and redo commands.

#include "document/CMultipleUndoer.h"
#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/NodeVector.h"
#include "support/LinkFixture.h"

#include <sstream>

// A note that reads its lock from its "Lock" value and says, when asked to, that it is
// destroyed.
struct TrackedNote : Node {
    bool* gone;
    TrackedNote(const char* name, Node* parent, bool* g = nullptr)
        : Node(name, parent, parent->YoungestSon(), 0, 0), gone(g) {}
    ~TrackedNote() override {
        if (gone)
            *gone = true;
    }
    bool IsLocked() const override { return GetBoolean("Lock"); }
};

struct ActionTest : LinkTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* a1 = nullptr;

    void SetUp() override {
        LinkTest::SetUp();
        Props* props = model->Attributes();
        for (const char* name :
             {"Badge", "Shape", "NameAlignment", "BorderColor", "BorderBevel", "Pattern"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
        for (const char* name : {"ShadowDistance", "ShadowBlur", "Border"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kNumberType);
        for (const char* name : {"Shadow", "Lock"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kBooleanType);
        props->GetAttribute("Badge")->SetDefault(std::string("star"));
        // An alias has its own place on the map.
        for (const char* name : {"Xpos", "Ypos", "Width", "Height"})
            props->GetAttribute(name)->CanInherit(false);
        props->GetAttribute("NameAlignment")->SetDefault(std::string("left"));
        a = Make("A", root, 0, 0);
        b = Make("B", root, 4, 0);
        // A concrete note, which holds its colour as "Color".
        c = CNode::Create("C", root, b, 8, 0, true);
        c->SetDouble("Width", 2);
        c->SetDouble("Height", 1);
        a1 = Make("A1", a, 1, 1);
        c->Set("Color", "red");
        b->Set("Badge", "flag");
        Join(a, b, "agree");
        Join(b, c, "example", 2, 3);
        Join(c, a1, "");
    }

    // The link at a 1-based priority.
    Link* LinkAt(unsigned long priority) const { return model->Links()->Get(priority - 1); }

    void Post(LAction* action) { doc.PostAction(action); }
    void Undo() { doc.DispatchCommand(cmd_Undo, nullptr); }
    void Redo() { doc.DispatchCommand(cmd_Redo, nullptr); }

    // Everything an action may touch: the tree with names, values and places, then the
    // selection.
    std::string Snapshot() const {
        static const char* const kShown[] = {
            "Color",   "Badge",  "Shape",          "NameAlignment", "BorderColor", "BorderBevel",
            "Pattern", "Shadow", "ShadowDistance", "ShadowBlur",    "Lock",        "Border",
            "Xpos",    "Ypos"};
        std::ostringstream out;
        for (Node* n = root->Next(); n; n = n->Next()) {
            out << std::string(std::size_t(n->Depth()), ' ') << n->Name();
            for (const char* name : kShown)
                out << ' ' << name << '=' << n->GetString(name);
            out << '\n';
        }
        // The links in priority order, with the values an action may change; a link from a
        // note out of the tree is out of it too.
        for (Link* l : model->Links()->All())
            if (!l->IsHidden())
                out << "link " << l->SourceNode()->Name() << '>'
                    << (l->DestNode() ? l->DestNode()->Name() : "-") << ' ' << l->Name() << ' '
                    << l->Guard() << ' ' << l->URL() << ' ' << l->Target() << ' ' << l->Title()
                    << ' ' << l->GetSourceStart() << ',' << l->GetSourceLength() << '\n';
        // The user attributes the registry lists, with their definitions.
        Props* props = model->Attributes();
        for (Attribute* d = props->Root(); d; d = d->Next())
            if (d->IsUserAttribute() && props->Has(d) && props->GetAttribute(d->GetName()) == d)
                out << "attribute " << d->GetName() << ' ' << d->GetType() << ' '
                    << d->GetDefaultValueAsString() << ' ' << d->IsSequential() << '\n';
        out << "selected:";
        for (Node* n : model->Selection()->GetSelectedCells())
            out << ' ' << n->Name();
        return out.str();
    }
    // The snapshot without the selection, which each action leaves in its own way.
    std::string Tree() const {
        const std::string all = Snapshot();
        return all.substr(0, all.find("selected:"));
    }
    void SelectOnly(const NodeVector& notes) {
        model->Selection()->SetSelection(nullptr, false);
        for (Node* n : notes)
            n->Select(true);
    }
    NodeVector Set(std::initializer_list<Node*> notes) { return NodeVector(notes); }
};
