#pragma once
// A document with a recording view, and a helper that builds notes under a parent.

#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/Value.h"
#include "support/ChangeDoubles.h"

#include <gtest/gtest.h>

// A document whose read-only switch tests can turn.
struct TestDoc : HypertextDoc {
    bool readOnly = false;
    int deferredLayouts = 0;
    TestDoc() : HypertextDoc(nullptr) {}
    bool CanEdit() const override { return !readOnly; }
    void DoDeferredLayouts() override { ++deferredLayouts; }
};

// A view that wants an update for every note and records which notes each delivery named.
struct NoteRecorder : HypertextView {
    int deliveries = 0;
    std::map<const Node*, unsigned long> flags;
    bool IgnoringChanges() override { return false; }
    void RefreshLayout(const Node*) override { ++deliveries; }
    void Update(const Node*) override { ++deliveries; }
    bool IsUpdateNeeded(const Node*, unsigned long) override { return true; }
    MapPolicy* GetMapPolicy() override { return nullptr; }
    void TextWindowForNewNote(Node*) override {}
    // Asked for every note of a delivery.
    bool IsLayoutNeeded(const Node* note, unsigned long f) override {
        flags[note] |= f;
        return false;
    }
};

struct ModelTest : ::testing::Test {
    TestDoc doc;
    Hypertext* model = doc.GetHypertext();
    Node* root = model->Root();
    NoteRecorder view;

    void SetUp() override {
        Props* props = model->Attributes();
        for (const char* name : {"Width", "Height", "OutlineDepth", "SelectionCount"})
            props->CreateBasicAttribute(name, "System", true, Value::kNumber);
        props->CreateBasicAttribute("Tags", "System", true, Value::kSet);
        doc.Views()->Add(&view);
    }
    void TearDown() override { doc.Views()->Remove(&view); }

    Node* Make(const char* name, Node* parent, double x = 0, double y = 0, double w = 2,
               double h = 1) {
        Node* after = parent->YoungestSon();
        Node* n = Node::Create(name, parent, after, x, y);
        n->SetDouble("Width", w);
        n->SetDouble("Height", h);
        return n;
    }
    void Forget() {
        view.deliveries = 0;
        view.flags.clear();
    }
};
