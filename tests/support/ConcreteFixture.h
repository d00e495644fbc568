#pragma once
// A document of concrete notes with a few attributes of the tests' own, and helpers that make
// notes, aliases and adornments in it.

#include "hypertext/Larch.h"
#include "model/Adornment.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"

#include <gtest/gtest.h>

struct ConcreteTest : ::testing::Test {
    Larch larch{nullptr};
    Node* root = larch.Root();

    // The document has the built-in attributes; these few are the tests' own.
    ConcreteTest() {
        Props* props = larch.Attributes();
        props->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Size", "User", true, Attribute::kNumberType);
    }

    CNode* Make(const char* name, Node* parent = nullptr, double x = 0, double y = 0, double w = 2,
                double h = 1) {
        parent = parent ? parent : root;
        CNode* n = CNode::Create(name, parent, parent->YoungestSon(), x, y, true);
        n->SetDouble("Width", w);
        n->SetDouble("Height", h);
        return n;
    }

    Adornment* Adorn(Node* parent, double x, double y, double w, double h) {
        Adornment* a = Adornment::Create(parent, parent->YoungestSon(), x, y, true);
        a->SetDouble("Width", w);
        a->SetDouble("Height", h);
        return a;
    }

    // Showing a hidden note does not put it back in the tree; an undone delete does that.
    void Show(Node* n) {
        n->Hide(false);
        if (!n->Father())
            n->DoMoveToInternal(root, root->YoungestSon(), 0, 0);
    }

    static std::vector<std::string> Names(const Node* parent) {
        std::vector<std::string> names;
        for (Node* child = parent->Son(); child; child = child->Brother())
            names.push_back(child->Name());
        return names;
    }
};
