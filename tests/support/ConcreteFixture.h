#pragma once
// A document of concrete notes with the attributes that prototypes, sorting, aliases and
// adornments read, and helpers that make notes, aliases and adornments in it.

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

    ConcreteTest() {
        Props* props = larch.Attributes();
        for (const char* name :
             {"Width", "Height", "AgentPriority", "Rank", "LineSpacing", "HTMLFileNameMaxLength"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kNumberType);
        for (const char* name : {"Lock", "Separator", "PrototypeBequeathsChildren", "SortBackward",
                                 "SortBackwardAlso", "AgentCaseSensitive", "HTMLDontExport"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kBooleanType);
        for (const char* name :
             {"Prototype", "Sort", "SortAlso", "SortTransform", "SortAlsoTransform", "AgentQuery",
              "OnAdd", "NameAlignment", "HTMLExportFileName", "ID", "Creator", "Alias"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kStringType);
        props->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Size", "User", true, Attribute::kNumberType);
        // As the built-in table has it: a note's place, size and identity are its own.
        for (const char* name : {"Xpos", "Ypos", "Width", "Height", "ID", "Creator", "Alias",
                                 "Modified", "Created", "Prototype"})
            props->GetAttribute(name)->CanInherit(false);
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
