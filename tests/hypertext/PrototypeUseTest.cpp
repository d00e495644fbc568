/*
 * Compares a document's own answers about prototypes with a fresh walk over its notes, after
 * marking, linking, deleting, undoing, redoing and reading back from text. UsingPrototypes is held
 * to the visible notes that have a prototype or carry the IsPrototype mark, HasPrototypeHeirs to
 * the notes holding a link, hidden ones included. Deletion actions hide notes on Redo and show
 * them on Undo, and one that goes out of scope while done destroys its notes, so the scopes around
 * the actions are steps of the tests.
 */
#include "actions/BundleDeleteAction.h"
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

// What the count of heirs must agree with: the notes, shown or hidden, linked to a prototype.
bool WalkedForHeirs(const Hypertext& h) {
    // Hidden notes are not skipped here, unlike in the walk above, so an heir that is deleted but
    // can still be restored counts.
    for (Node* note = h.Root(); note; note = note->Next())
        if (note->HoldsPrototypeLink())
            return true;
    return false;
}

struct PrototypeUse : ConcreteTest {
    // Checks the walk as well as the document, so a failure shows whether the count or the
    // expected value is off.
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
        // The action ends in its redone state, so the mark is still set when the attribute is
        // removed directly below.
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
    // Clearing the mark leaves the link as the one thing that can make the answer true.
    form->SetBoolean("IsPrototype", false);
    Expect(true, "linked");
    for (Node* deleted : {static_cast<Node*>(form), static_cast<Node*>(user)}) {
        NodeDeleteAction deletion(deleted);
        deletion.Redo();
        // When form is the deleted one, user stays visible and still the walk must find nothing,
        // so GetPrototype has to answer null while the prototype is hidden.
        Expect(false, deleted->Name().c_str());
        // Undone before its scope ends, the deletion leaves the note alive for the next turn and
        // for the steps after the loop.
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
    // The same document is written again with link and mark gone, so the two texts differ in their
    // use of prototypes and the reader must arrive at a different answer for each.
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

TEST_F(PrototypeUse, DeletingEitherEndOrAContainerOfAnHeirKeepsBothCountsThroughUndoAndRedo) {
    // form is the prototype of user, at the top, and of inner, inside box.
    CNode* form = Make("form");
    CNode* user = Make("user");
    CNode* box = Make("box");
    CNode* inner = Make("inner", box);
    user->SetPrototype(form, false);
    inner->SetPrototype(form, false);
    form->SetBoolean("IsPrototype", false);
    auto expectCounted = [&](const std::string& step) {
        EXPECT_EQ(larch.UsingPrototypes(), WalkedForPrototypes(larch)) << step;
        EXPECT_EQ(larch.HasPrototypeHeirs(), WalkedForHeirs(larch)) << step;
    };
    // The sets cover the prototype alone, an heir alone, an heir hidden through its container, an
    // heir named together with its container (which must not be counted twice), and both ends of a
    // link in either order.
    const std::vector<std::pair<const char*, NodeVector>> cases{
        {"form", NodeVector({form})},
        {"user", NodeVector({user})},
        {"box", NodeVector({box})},
        {"box and inner", NodeVector({box, inner})},
        {"form and box", NodeVector({form, box})},
        {"user and form", NodeVector({user, form})},
    };
    for (const auto& [name, set] : cases) {
        const std::string step = name;
        BundleDeleteAction deletion(set);
        deletion.Redo();
        expectCounted(step + " deleted");
        deletion.Undo();
        expectCounted(step + " undone");
        // Whichever end was taken, both links must be back. In the "form" case two heirs regain
        // their prototype at once.
        EXPECT_TRUE(larch.UsingPrototypes()) << step;
        EXPECT_EQ(user->GetPrototype(), form) << step;
        EXPECT_EQ(inner->GetPrototype(), form) << step;
        // The second pass catches a count that drifts by one on each redo and undo, which a single
        // pass could miss.
        deletion.Redo();
        expectCounted(step + " redone");
        deletion.Undo();
        expectCounted(step + " undone again");
    }
    // With no heir left, a prototype shown again is nobody's.
    user->SetPrototype(nullptr, false);
    {
        // user was unlinked just above, so inner holds the last link, and destroying box must take
        // it out of the count of heirs.
        BundleDeleteAction deletion(NodeVector({box}));
        deletion.Redo();
    } // committed: inner is destroyed with box
    expectCounted("heirs gone");
    EXPECT_FALSE(larch.HasPrototypeHeirs());
    BundleDeleteAction deletion(NodeVector({form}));
    deletion.Redo();
    // form lost its mark at the start and has no heirs now, so showing it again must not raise the
    // count.
    deletion.Undo();
    expectCounted("form shown with no heir");
    EXPECT_FALSE(larch.UsingPrototypes());
}

// A note whose one use is its own mark, however it got the mark, counts again when shown.
TEST_F(PrototypeUse, ANoteMarkedByItselfCountsAgainWhenItsDeletionIsUndone) {
    CNode* source = Make("source");
    source->SetBoolean("IsPrototype", true);
    // Copied while source is marked, so the copy gets its mark without a SetBoolean call of its
    // own; source is then unmarked, leaving the copy as the one marked note.
    CNode* copy = CNode::Create(*source, 0);
    copy->DoMoveToInternal(root, root->YoungestSon(), 0, 0);
    source->SetBoolean("IsPrototype", false);
    CNode* set = Make("set");
    set->SetBoolean("IsPrototype", true);
    // Marked and unmarked here, so that the marking inside the loop is a repeated one.
    set->SetBoolean("IsPrototype", false);
    CNode* action = Make("action");
    for (const auto& [note, step] : {std::pair<CNode*, const char*>{copy, "copied"},
                                     {set, "set again"},
                                     {action, "by the action"}}) {
        // Marked only in its own turn; earlier, it would keep the answer true while the copy is
        // deleted.
        if (note == set)
            set->SetBoolean("IsPrototype", true);
        // In the first two turns this writes "false" on a note that has no mark, which must not
        // count as a use. In the third it writes "true" and is itself the source of the mark.
        ChangeAttributeAction mark(action, "IsPrototype", note == action ? "true" : "false");
        mark.Redo();
        Expect(true, step);
        BundleDeleteAction deletion(NodeVector({note}));
        deletion.Redo();
        Expect(false, step);
        deletion.Undo();
        Expect(true, step);
        // Clears the turn's mark so the next one starts with no prototype in use.
        note->SetBoolean("IsPrototype", false);
    }

    // Read from a file.
    CNode* read = Make("read");
    read->SetBoolean("IsPrototype", true);
    std::ostringstream text;
    LarchWriter(&larch).Write(text);
    Larch again(nullptr);
    LarchReader reader(again.Root(), nullptr, true);
    ASSERT_TRUE(reader.Parse(text.str()));
    // The reader built new notes in another document, so the marked one is looked up by name; the
    // pointer named read belongs to the first document.
    Node* marked = again.FindNodeNamed("read");
    ASSERT_NE(marked, nullptr);
    BundleDeleteAction deletion(NodeVector({marked}));
    deletion.Redo();
    // The earlier marks were all cleared before writing, so hiding this one note must bring the
    // answer to false.
    EXPECT_FALSE(again.UsingPrototypes());
    deletion.Undo();
    EXPECT_TRUE(again.UsingPrototypes());
}
