#pragma once
// A document with three notes and a prototype, for the quick stamp palette and the
// inspector's panels: the selection is set directly, pop-ups are chosen through their value
// messages, and posted actions are counted.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/LPopupButton.h"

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
    // The item of that text in the pop-up; 0 when there is none.
    static int ItemOf(LMenuController* menu, const std::string& text) {
        const std::unique_ptr<SMenu> items = SMenu::Create(menu);
        for (int i = 1; i <= items->GetCount(); ++i)
            if (items->GetUTF8String(i) == text)
                return i;
        return 0;
    }
    static std::string Current(LMenuController* menu) {
        return SMenu::Create(menu)->GetUTF8String(menu->GetCurrentMenuItem());
    }
    // Chooses the item as the user does: the pop-up tells its listeners.
    static void Choose(LMenuController* menu, const std::string& text) {
        const int item = ItemOf(menu, text);
        ASSERT_NE(item, 0) << text;
        auto* popup = dynamic_cast<LPopupButton*>(menu);
        ASSERT_NE(popup, nullptr);
        popup->SetValue(item);
    }
};
