#include "actions/NodeColorAction.h"
#include "support/ConcreteFixture.h"
#include <functional>

#include <memory>

struct NodeColorActionTest : ConcreteTest {
    CNode* prototype = Make("Prototype");
    CNode* note = Make("Note");

    NodeColorActionTest() {
        prototype->SetColor(std::string("green"));
        note->SetPrototype(prototype, false);
    }
};

// A note that took its colour from its prototype gets no colour of its own back from an undo,
// so it follows the prototype again; a colour of its own comes back as it was.
TEST_F(NodeColorActionTest, UndoGivesBackTheColourWhereverItCameFrom) {
    struct Case {
        const char* name;
        const char* own; // the note's own colour before, or none
        std::function<LAction*(Node*)> make;
    } cases[] = {
        {"text over inherited", nullptr,
         [](Node* n) { return new NodeColorAction(n, std::string("blue")); }},
        {"rgb over inherited", nullptr,
         [](Node* n) {
             return new NodeColorAction(n, RGBColor{0, 0, 0xFFFF});
         }},
        {"text over own", "red",
         [](Node* n) { return new NodeColorAction(n, std::string("blue")); }},
        {"rgb over own", "red",
         [](Node* n) {
             return new NodeColorAction(n, RGBColor{0, 0, 0xFFFF});
         }},
        {"normal over own", "red",
         [](Node* n) { return new NodeColorAction(n, std::string("normal")); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.own)
            note->SetColor(std::string(k.own));
        else
            note->Remove("Color");
        const std::string before = note->GetString("Color");
        std::unique_ptr<LAction> action(k.make(note));
        action->Redo();
        const std::string after = note->GetString("Color");
        EXPECT_NE(after, before);
        action->Undo();
        EXPECT_EQ(note->GetString("Color"), before);
        EXPECT_EQ(note->HasImmediate("Color"), k.own != nullptr);
        action->Redo();
        EXPECT_EQ(note->GetString("Color"), after);
        action->Undo();
    }
    note->Remove("Color");
    prototype->SetColor(std::string("yellow"));
    EXPECT_EQ(note->GetString("Color"), "yellow");
}

// An alias is coloured through its original, and the original's own colour comes back.
TEST_F(NodeColorActionTest, UndoOnAnAliasGivesTheOriginalItsColourBack) {
    note->SetColor(std::string("red"));
    AliasNode* alias = AliasNode::CreateFor(note, root, note, 4, 0, true);
    NodeColorAction action(alias, std::string("blue"));
    action.Redo();
    EXPECT_EQ(note->GetString("Color"), "blue");
    action.Undo();
    EXPECT_EQ(note->GetString("Color"), "red");
    EXPECT_TRUE(note->HasImmediate("Color"));
}
