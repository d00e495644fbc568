#include "actions/ChangeAttributeAction.h"
#include "actions/NodeDeleteAction.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "support/ConcreteFixture.h"

#include <memory>
#include <sstream>

namespace {

// What the document's count must agree with: a walk of its visible notes.
bool WalkedForPrototypes(const Hypertext& h) {
    for (Node* note = h.Root(); note; note = note->Next())
        if (!note->IsHidden() && (note->GetPrototype() || note->GetBoolean("IsPrototype")))
            return true;
    return false;
}

struct PrototypeUse : ConcreteTest {
    void Expect(bool using_, const char* step) {
        EXPECT_EQ(larch.UsingPrototypes(), using_) << step;
        EXPECT_EQ(WalkedForPrototypes(larch), using_) << step;
    }
};

} // namespace

TEST_F(PrototypeUse, TheCountFollowsMakingUnmakingUndoAndDeleting) {
    CNode* form = Make("form");
    CNode* user = Make("user");
    Expect(false, "plain notes");

    user->SetPrototype(form, false);
    Expect(true, "made");
    user->SetPrototype(nullptr, false);
    form->SetBoolean("IsPrototype", false);
    Expect(false, "unmade and unmarked");

    {
        ChangeAttributeAction mark(form, "IsPrototype", "true");
        mark.Redo();
        Expect(true, "marked");
        mark.Undo();
        Expect(false, "mark undone");
        mark.Redo();
        Expect(true, "mark redone");
    }
    form->Remove("IsPrototype");
    Expect(false, "mark removed");

    // The link alone makes the prototype: deleting either end ends its use.
    user->SetPrototype(form, false);
    form->SetBoolean("IsPrototype", false);
    Expect(true, "linked");
    for (Node* deleted : {static_cast<Node*>(form), static_cast<Node*>(user)}) {
        NodeDeleteAction deletion(deleted);
        deletion.Redo();
        Expect(false, deleted->Name().c_str());
        deletion.Undo();
        Expect(true, "deletion undone");
    }

    user->SetPrototype(nullptr, false);
    form->SetBoolean("IsPrototype", true);
    Expect(true, "marked again");
    {
        NodeDeleteAction deletion(form);
        deletion.Redo();
    } // committed: the note is destroyed
    Expect(false, "marked note destroyed");
}

TEST_F(PrototypeUse, ADocumentReadBackCountsItsPrototypes) {
    CNode* form = Make("form");
    CNode* user = Make("user");
    user->SetPrototype(form, false);
    std::ostringstream withPrototype;
    LarchWriter(&larch).Write(withPrototype);
    user->SetPrototype(nullptr, false);
    form->SetBoolean("IsPrototype", false);
    std::ostringstream without;
    LarchWriter(&larch).Write(without);

    for (const auto& [text, expected] :
         {std::pair{withPrototype.str(), true}, std::pair{without.str(), false}}) {
        Larch read(nullptr);
        LarchReader reader(read.Root(), nullptr, true);
        ASSERT_TRUE(reader.Parse(text));
        EXPECT_EQ(read.UsingPrototypes(), expected);
        EXPECT_EQ(WalkedForPrototypes(read), expected);
    }
}
