#pragma once
// A document with notes to link, and a helper that makes a link between two of them.

#include "model/FgvLink.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "support/ModelFixture.h"

struct LinkTest : ModelTest {
    LinkManager* links = model->Links();

    Link* Join(Linked* from, Linked* to, const std::string& type = "", long start = -1,
               long length = 0) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        r.mSourceStart = start;
        r.mSourceLength = length;
        return model->CreateLink(r);
    }
};

// Three notes under the root, ready to link.
struct NotesToLink : LinkTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    void SetUp() override {
        LinkTest::SetUp();
        a = Make("a", root);
        b = Make("b", root);
        c = Make("c", root);
    }
};
