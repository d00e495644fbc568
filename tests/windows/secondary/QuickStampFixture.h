#pragma once
// A document with three notes and a prototype, for the quick stamp palette and the
// inspector's panels: the selection is set directly, pop-ups are chosen through their value
// messages, and posted actions are counted.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "windows/secondary/PopupChoices.h"

struct QuickStampFixture : AttributeBrowserTest {
    Node* prototype = nullptr;
    Node* alpha = nullptr;
    Node* beta = nullptr;
    Node* gamma = nullptr;

    void SetUp() override {
        AttributeBrowserTest::SetUp();
        Node* root = larch->Root();
        prototype = CNode::Create("Proto", root, nullptr, 0, 0, true);
        alpha = CNode::Create("Alpha", root, nullptr, 0, 0, true);
        beta = CNode::Create("Beta", root, nullptr, 0, 0, true);
        gamma = CNode::Create("Gamma", root, nullptr, 0, 0, true);
    }
    void Select(std::vector<Node*> notes) {
        larch->Selection()->ClearSelection();
        if (!notes.empty())
            larch->Selection()->SetSelection(NodeVector(std::move(notes)), false);
    }
    static std::string Current(LMenuController* menu) { return testsupport::CurrentItem(menu); }
    static void Choose(LMenuController* menu, const std::string& text) {
        testsupport::ChooseItem(menu, text);
    }
};
