// Which notes a document holds, and where in its list of all notes, as notes are hidden and
// shown, deleted and restored, destroyed, and moved between documents.

#include "actions/BundleDeleteAction.h"
#include "model/NodeVector.h"
#include "support/ConcreteFixture.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The notes of the subtrees, their tops included.
std::vector<Node*> Within(const std::vector<Node*>& tops) {
    std::vector<Node*> within;
    std::vector<Node*> pending = tops;
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        within.push_back(n);
        for (Node* child = n->Son(); child; child = child->Brother())
            pending.push_back(child);
    }
    return within;
}

// The shown notes of the document's tree, the root included.
std::vector<Node*> ShownNotes(const Hypertext& document) { return Within({document.Root()}); }

// The document's list holds each shown note once and nothing else, every shown note is held
// and found by its identity, and none of the notes given is held.
void ExpectHolds(const Hypertext& document, const std::vector<Node*>& notHeld = {}) {
    std::vector<Node*> shown = ShownNotes(document);
    std::vector<Node*> listed = document.GetAllNodes().GetList();
    std::sort(shown.begin(), shown.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, shown);
    EXPECT_EQ(document.CellCount(), int(shown.size()));
    for (Node* n : shown) {
        EXPECT_TRUE(document.HasNode(n)) << n->Name();
        EXPECT_TRUE(document.HoldsNode(*n)) << n->Name();
        EXPECT_EQ(document.FindNode(n->GetFablegroveID(), n->GetFablegroveCreator()), n)
            << n->Name();
    }
    for (const Node* n : notHeld) {
        EXPECT_FALSE(document.HasNode(n)) << n->Name();
        EXPECT_FALSE(document.HoldsNode(*n)) << n->Name();
    }
}

struct NoteRegistration : ConcreteTest {
    // Ten notes at the top, each with three children, each of those with an alias beside it
    // and the first holding an adornment.
    std::vector<Node*> top;
    std::vector<Node*> all;

    void SetUp() override {
        StChanges batch(&larch);
        for (int i = 0; i < 10; ++i) {
            Node* parent = Make("top");
            top.push_back(parent);
            all.push_back(parent);
            for (int j = 0; j < 3; ++j) {
                Node* child = Make("child", parent);
                all.push_back(child);
                all.push_back(AliasNode::CreateFor(child, parent, child, 0, 0, true));
            }
            all.push_back(Adorn(parent->Son(), 0, 0, 4, 4));
        }
    }
};

// Each round's deletion takes notes from the middle of the list, and the second so many (nine
// notes in ten) that the list is closed up while it runs: a place kept stale by either would
// take another note out, or leave the deleted one in.
TEST_F(NoteRegistration, DeletingUndoingAndRedoingKeepsEachShownNoteInTheListOnce) {
    ExpectHolds(larch);
    const std::vector<std::vector<Node*>> rounds = {
        {top[4], all[6]},
        {top[1], top[2], top[3], top[4], top[5], top[6], top[7], top[8], top[9]},
        {top[9], top[0]->Son()},
    };
    for (const std::vector<Node*>& notes : rounds) {
        NodeVector selection;
        for (Node* n : notes)
            selection.Add(n);
        BundleDeleteAction action(selection);
        const std::vector<Node*> deleted = Within(notes);
        for (int pass = 0; pass < 3; ++pass) {
            action.Redo();
            ExpectHolds(larch, deleted);
            action.Undo();
            ExpectHolds(larch);
        }
        action.Redo();
        ExpectHolds(larch, deleted);
        action.Undo();
    }
    // One by one from the middle, then back in another order.
    std::vector<Node*> hidden;
    for (std::size_t i : {5u, 1u, 8u, 2u, 7u}) {
        top[i]->Hide(true);
        hidden.push_back(top[i]);
        ExpectHolds(larch, Within(hidden));
    }
    for (Node* n : {top[2], top[5], top[7], top[1], top[8]}) {
        Show(n);
        hidden.erase(std::find(hidden.begin(), hidden.end(), n));
        ExpectHolds(larch, Within(hidden));
    }
}

TEST_F(NoteRegistration, ANoteRefiledUnderAnotherNumberStaysHeldAtItsPlace) {
    Node* moved = top[3];
    moved->SetID(moved->GetFablegroveID() + 1000, moved->GetFablegroveCreator());
    ExpectHolds(larch);
    top[2]->Hide(true);
    moved->Hide(true);
    ExpectHolds(larch, Within({top[2], moved}));
    Show(moved);
    ExpectHolds(larch, Within({top[2]}));
    delete top[2];
}

TEST_F(NoteRegistration, ANoteMovedToAnotherDocumentIsHeldThereAloneAndComesBack) {
    Larch other(nullptr);
    Node* there = CNode::Create("there", other.Root(), nullptr, 0, 0, true);
    Node* moved = top[4];
    const std::vector<Node*> subtree = Within({moved});
    moved->DoMoveTo(other.Root(), there);
    ExpectHolds(larch, subtree);
    ExpectHolds(other);

    // Taken out in the middle of both lists, then restored.
    NodeVector here;
    here.Add(top[2]);
    BundleDeleteAction hereDeleted(here);
    NodeVector away;
    away.Add(moved->Son());
    BundleDeleteAction awayDeleted(away);
    const std::vector<Node*> awayGone = Within({moved->Son()});
    hereDeleted.Redo();
    awayDeleted.Redo();
    ExpectHolds(larch, Within({top[2]}));
    ExpectHolds(other, awayGone);
    awayDeleted.Undo();
    hereDeleted.Undo();
    ExpectHolds(larch, subtree);
    ExpectHolds(other);

    moved->DoMoveTo(root, top[3]);
    ExpectHolds(larch);
    ExpectHolds(other, subtree);
    top[4]->Hide(true);
    ExpectHolds(larch, Within({top[4]}));
    ExpectHolds(other, subtree);
    delete top[4];
}

// The document is asked about notes that may have gone (views keep pointers to notes they
// showed): it must answer without reaching into the memory of one destroyed, which the
// address checker would catch.
TEST_F(NoteRegistration, ANoteDestroyedIsNotHeldAndIsNotAskedAboutIt) {
    Node* shown = top[1]->Son();
    const std::vector<Node*> doomed = Within({shown});
    {
        NodeVector selection;
        selection.Add(top[6]);
        auto deletion = std::make_unique<BundleDeleteAction>(selection);
        deletion->Redo();
        const std::vector<Node*> deleted = Within({top[6]});
        ExpectHolds(larch, deleted);
        // Dropped while done, the action destroys the notes it took.
        deletion.reset();
        for (const Node* n : deleted)
            EXPECT_FALSE(larch.HasNode(n));
    }
    shown->Unhook();
    delete shown;
    for (const Node* n : doomed)
        EXPECT_FALSE(larch.HasNode(n));
    ExpectHolds(larch);
}

// A document asked to hold a note of another keeps its own record of it, and neither
// document's answer changes the other's.
TEST(NoteRegistrationElsewhere, ANoteOfAnotherDocumentFiledThereIsHeldByBoth) {
    Larch home(nullptr);
    Larch other(nullptr);
    Node* note = CNode::Create("note", home.Root(), nullptr, 0, 0, true);
    other.AddNode(note);
    EXPECT_TRUE(other.HasNode(note));
    EXPECT_TRUE(other.HoldsNode(*note));
    ExpectHolds(home);
    EXPECT_EQ(other.CellCount(), int(ShownNotes(other).size()) + 1);
    other.RemoveNode(note);
    EXPECT_FALSE(other.HasNode(note));
    ExpectHolds(home);
    ExpectHolds(other);
    // Moved over while the other holds it, it is held there once (under the number it was
    // filed with), and hidden and shown it is filed as a note of its own.
    other.AddNode(note);
    note->DoMoveTo(other.Root(), nullptr);
    EXPECT_FALSE(home.HasNode(note));
    ExpectHolds(home);
    const std::vector<Node*>& listed = other.GetAllNodes().GetList();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), note), 1);
    EXPECT_TRUE(other.HasNode(note));
    note->Hide(true);
    ExpectHolds(other, {note});
    note->Hide(false);
    note->DoMoveToInternal(other.Root(), nullptr, 0, 0);
    ExpectHolds(other);
}

} // namespace
