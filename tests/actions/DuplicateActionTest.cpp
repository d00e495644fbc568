/*
 * Tests duplicating notes, singly and as a set: where the copies land, what they are called, what
 * gets selected and how long they live. The duplicate actions make their copies on construction,
 * so some tests use them directly on the stack, while others post them to the document and go
 * through its undo and redo. The tests on the fixture's document compare child names and map
 * places; those on ConcreteTest use a Larch, where prototypes and multiple selection matter. The
 * last test goes in through MoveTo() and its flags instead.
 */
#include "actions/ActionFixture.h"
#include "actions/BundleAliasAction.h"
#include "actions/BundleDuplicateAction.h"
#include "actions/BundleMoveAction.h"
#include "actions/NodeDuplicateAction.h"
#include "actions/RenameAction.h"
#include "hypertext/SelectionPolicy.h"
#include "model/AliasNode.h"
#include "model/CNode.h"
#include "support/ConcreteFixture.h"
#include "toolbox/framework/LException.h"

#include <memory>

namespace {

// A note that keeps count of the notes of its kind alive; its copies are of its kind.
struct CountedNote : Node {
    // Shared rather than a reference to a local, because notes still in the tree when the test
    // body ends may be destroyed after it and must still find the counter.
    std::shared_ptr<int> alive;
    CountedNote(const char* name, Node* parent, std::shared_ptr<int> a)
        : Node(name, parent, parent->YoungestSon(), 0, 0), alive(std::move(a)) {
        ++*alive;
    }
    // Counts the copy too, so that each destructor has a matching increment.
    CountedNote(const CountedNote& other) : Node(other, true), alive(other.alive) { ++*alive; }
    ~CountedNote() override { --*alive; }
    // Without this override a copy would not be a CountedNote and would go uncounted.
    Node* Clone(bool) const override { return new CountedNote(*this); }
};

struct AgentNote : Node {
    AgentNote(const char* name, Node* parent) : Node(name, parent, parent->YoungestSon(), 0, 0) {}
    bool IsAgent() const override { return true; }
};

struct DuplicateTest : ActionTest {
    // Appends the note as the last child and gives it a size of 2 by 1, so that the tests on map
    // places start from known rectangles.
    CNode* MakeConcrete(const char* name, Node* parent, double x = 0, double y = 0) {
        CNode* n = CNode::Create(name, parent, parent->YoungestSon(), x, y, false);
        n->SetDouble("Width", 2);
        n->SetDouble("Height", 1);
        return n;
    }
    static std::vector<std::string> Children(const Node* parent) {
        std::vector<std::string> names;
        // Hidden notes are not filtered, so an expected list without the copies after an undo
        // shows that they have left the child chain, not just that they are hidden.
        for (Node* n = parent->Son(); n; n = n->Brother())
            names.push_back(n->Name());
        return names;
    }
    static std::pair<double, double> Place(const Node* n) {
        return {n->GetDouble("Xpos"), n->GetDouble("Ypos")};
    }
};

TEST_F(DuplicateTest, CopiesInPlaceStandRightAfterTheirOriginalsAndComeBackThereOnRedo) {
    Node* d = Make("D", root, 12, 3);
    auto* duplicate = new BundleDuplicateAction(Set({b, d}));
    Post(duplicate);
    ASSERT_EQ(duplicate->Copies().size(), 2u);
    Node* bCopy = duplicate->Copies()[0];
    Node* dCopy = duplicate->Copies()[1];
    EXPECT_EQ(b->Brother(), bCopy);
    EXPECT_EQ(d->Brother(), dCopy);
    EXPECT_EQ(bCopy->Name(), "B copy");
    // Each copy is shifted by 0.5 both ways: B at (4, 0) gives (4.5, 0.5), and D at (12, 3) gives
    // (12.5, 3.5).
    EXPECT_EQ(Place(bCopy), std::make_pair(4.5, 0.5));
    EXPECT_EQ(Place(dCopy), std::make_pair(12.5, 3.5));
    Undo();
    EXPECT_TRUE(bCopy->IsHidden() && dCopy->IsHidden());

    // Originals under two parents: redo puts each copy back under its own.
    auto* twoParents = new BundleDuplicateAction(Set({a1, d}));
    Post(twoParents);
    const std::string after = Tree();
    Undo();
    Redo();
    EXPECT_EQ(Tree(), after);
    EXPECT_EQ(a1->Brother(), twoParents->Copies()[0]);
}

TEST_F(DuplicateTest, CopiesAfterASiblingFollowOneAnotherAndOnAMapKeepTheirOffsets) {
    Node* d = Make("D", root, 12, 3);
    CNode* box = MakeConcrete("Box", root, 0, 8);
    // A frame that shows every place the copies take.
    box->SetDouble("Width", 40);
    box->SetDouble("Height", 20);
    MakeConcrete("K", box, 3, 0);
    // The dragged note's siblings keep their places, 0.5 right and down; others find one.
    auto* after = new BundleDuplicateAction(d, Set({a1, c}), box, box->Son());
    Post(after);
    EXPECT_EQ(Children(box), (std::vector<std::string>{"K", "A1 copy", "C copy", "D copy"}));
    EXPECT_EQ(Place(model->FindNodeNamed("C copy")), std::make_pair(8.5, 0.5));
    EXPECT_EQ(Place(model->FindNodeNamed("D copy")), std::make_pair(12.5, 3.5));
    Undo();
    EXPECT_EQ(Children(box), (std::vector<std::string>{"K"}));

    // The dragged note's copy lands on the point; it goes after the child before the point.
    Post(new BundleDuplicateAction(d, Set({c}), box, 4.0, 0.0));
    EXPECT_EQ(Children(box), (std::vector<std::string>{"K", "C copy", "D copy"}));
    EXPECT_EQ(Place(model->FindNodeNamed("D copy")), std::make_pair(4.0, 0.0));
    // D moves from (12, 3) to the point (4, 0), a shift of (-8, -3). C at (8, 0) takes the same
    // shift and lands on (0, -3), so the two keep their distance.
    EXPECT_EQ(Place(model->FindNodeNamed("C copy")), std::make_pair(0.0, -3.0));
}

TEST_F(DuplicateTest, NothingIsCopiedIntoAnAgent) {
    Node* agent = new AgentNote("Agent", root);
    Node* gathered = Make("G", agent);
    SelectOnly(Set({b}));
    const std::string before = Tree();
    // Four ways to have nothing to copy: an agent as the target by sibling, an agent as the target
    // by point, an original that lies inside an agent, and the root. All four actions are built
    // before the first is posted. Each must still be fit to post and undo, with an empty list of
    // copies.
    for (BundleDuplicateAction* duplicate :
         {new BundleDuplicateAction(b, Set({b}), agent, nullptr),
          new BundleDuplicateAction(b, Set({b}), agent, 1.0, 1.0),
          new BundleDuplicateAction(Set({gathered})), new BundleDuplicateAction(Set({root}))}) {
        Post(duplicate);
        EXPECT_TRUE(duplicate->Copies().empty());
        EXPECT_EQ(Tree(), before);
        Undo();
        EXPECT_EQ(Tree(), before);
    }
    // Without a parent no copy is made, and there is none to redo.
    EXPECT_THROW(Post(new NodeDuplicateAction(b, nullptr, nullptr)), LException);
    EXPECT_THROW(Post(new NodeDuplicateAction(root)), LException);
    EXPECT_EQ(Tree(), before);
}

// In the application's document, where a prototype link makes the prototype.
TEST_F(ConcreteTest, ACopyKeepsTheOriginalsPrototype) {
    CNode* prototype = Make("P");
    prototype->Set("Colour", "moon");
    CNode* note = Make("N");
    note->SetPrototype(prototype, false);
    ASSERT_EQ(note->GetPrototype(), prototype);
    // Neither action is posted, yet both have a copy to inspect straight away, since the
    // constructors make them.
    BundleDuplicateAction set(NodeVector({note}));
    NodeDuplicateAction one(note);
    for (Node* copy : {set.Copies()[0], one.Copy()}) {
        EXPECT_EQ(copy->GetPrototype(), prototype);
        EXPECT_EQ(copy->GetString("Colour"), "moon");
    }

    // Copied into another document, where no link can reach the prototype.
    Larch other{nullptr};
    NodeDuplicateAction away(note, other.Root(), nullptr);
    ASSERT_NE(away.Copy(), nullptr);
    EXPECT_EQ(away.Copy()->GetHypertext(), &other);
    EXPECT_EQ(away.Copy()->GetPrototype(), nullptr);
    // Asks the first document's link list, to show that no link was left there pointing at a note
    // of the other document.
    EXPECT_TRUE(larch.Links()->ListLinksTo(away.Copy(), true).empty());
}

TEST_F(ConcreteTest, TheFirstCopyIsSelectedAloneAndUndoReselectsTheOriginals) {
    larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch)); // the one that holds several
    CNode* n = Make("N");
    CNode* m = Make("M");
    CNode* other = Make("O");
    // Selects a note outside the set, so that the checks can tell a replaced selection from an
    // extended one.
    other->Select();
    auto selected = [&] {
        std::vector<std::string> names;
        for (Node* s : larch.Selection()->GetSelectedCells())
            names.push_back(s->Name());
        return names;
    };
    BundleDuplicateAction duplicate(NodeVector({n, m}));
    // Both copies are selected, in the order of the originals, and "O" is no longer among them.
    EXPECT_EQ(selected(), (std::vector<std::string>{"N copy", "M copy"}));
    duplicate.Undo();
    // Undo selects the notes that were duplicated, not "O", which was the selection before the
    // action.
    EXPECT_EQ(selected(), (std::vector<std::string>{"N", "M"}));
    duplicate.Redo();
    EXPECT_EQ(selected(), (std::vector<std::string>{"N copy", "M copy"}));
}

TEST_F(DuplicateTest, CopiesLiveWhileTheyCanComeBackAndGoWithAnActionDiscardedUndone) {
    auto alive = std::make_shared<int>(0);
    Node* x = new CountedNote("X", root, alive);
    Join(x, b, "cited"); // the copies' clones of it go with them
    // The undone pass must come first: it ends with only X alive, so the second pass again counts
    // 1 + 2 = 3. In the other order two copies would stay in the tree and the next count would be
    // 5.
    for (bool kept : {false, true}) {
        Post(new BundleDuplicateAction(Set({x})));
        Post(new NodeDuplicateAction(x));
        EXPECT_EQ(*alive, 3);
        Undo();
        Undo();
        // The undone copies are out of the tree but not destroyed, because a redo would need the
        // same notes.
        EXPECT_EQ(*alive, 3);
        if (kept) {
            Redo();
            Redo();
        }
        doc.PostAction(nullptr); // discards both
        // Copies that were redone belong to the tree and outlive their actions, so 3 remain.
        // Copies that were undone go with their actions, leaving X alone.
        EXPECT_EQ(*alive, kept ? 3 : 1);
    }
}

TEST_F(DuplicateTest, DuplicatingAnAliasCopiesItsOriginalRightAfterTheAlias) {
    CNode* original = MakeConcrete("O", root);
    Node* alias = AliasNode::CreateFor(original);
    // Puts the alias under a, after a1, while its original stays at the top, so the two possible
    // places for the copy differ.
    alias->DoMoveToInternal(a, a1, 5, 5);
    auto* duplicate = new NodeDuplicateAction(alias);
    Post(duplicate);
    Node* copy = duplicate->Copy();
    EXPECT_FALSE(copy->IsAlias());
    EXPECT_EQ(copy->Name(), "O copy");
    EXPECT_EQ(alias->Brother(), copy);
    EXPECT_TRUE(copy->IsSelected());
    Undo();
    EXPECT_TRUE(copy->IsHidden());
    // The alias is selected again, being the note the action was given, and not its original.
    EXPECT_TRUE(alias->IsSelected());
    Redo();
    EXPECT_EQ(alias->Brother(), copy);
}

TEST_F(DuplicateTest, ACopyAtAPointGoesAfterTheChildBeforeItInMapOrder) {
    CNode* box = MakeConcrete("Box", root);
    MakeConcrete("K1", box, 0, 0);
    MakeConcrete("K2", box, 6, 0);
    // The point lies between K1 at x = 0 and K2 at x = 6, so the copy must go between them in the
    // child list as well, not at the end.
    auto* duplicate = new NodeDuplicateAction(b, box, 3.0, 0.0);
    Post(duplicate);
    EXPECT_EQ(Children(box), (std::vector<std::string>{"K1", "B copy", "K2"}));
    EXPECT_EQ(Place(duplicate->Copy()), std::make_pair(3.0, 0.0));
}

TEST_F(DuplicateTest, ADropPostsTheAliasBeforeTheDuplicateBeforeTheMove) {
    CNode* box = MakeConcrete("Box", root);
    CNode* n = MakeConcrete("N", root, 1, 1);
    CNode* m = MakeConcrete("M", root, 3, 1);
    const NodeVector both = Set({n, m});
    struct Case {
        bool duplicate, alias;
        std::vector<std::string> children;
    } cases[] = {
        {true, false, {"N copy", "M copy"}}, {true, true, {"N", "M"}}, {false, false, {"N", "M"}}};
    for (const Case& k : cases) {
        for (bool onMap : {false, true}) {
            SCOPED_TRACE(std::to_string(k.duplicate) + std::to_string(k.alias) +
                         std::to_string(onMap));
            if (onMap)
                n->MoveTo(box, 5.0, 5.0, k.duplicate, k.alias, both);
            else
                n->MoveTo(box, nullptr, k.duplicate, k.alias, both);
            EXPECT_EQ(Children(box), k.children);
            EXPECT_EQ(box->Son()->IsAlias(), k.alias);
            // Only a plain move takes n itself into the box; for a duplicate or an alias it keeps
            // its father.
            EXPECT_EQ(n->Father() == box, !k.duplicate && !k.alias);
            // One undo must take back the whole drop of two notes; this also empties the box for
            // the next of the six passes.
            Undo();
            EXPECT_EQ(Children(box), std::vector<std::string>{});
        }
    }
    // A plain note posts the single-note duplicate.
    a1->MoveTo(b, 3.0, 3.0, true, false, NodeVector());
    EXPECT_EQ(Children(b), std::vector<std::string>{"A1 copy"});
    a1->MoveTo(b, b->Son(), true, false, NodeVector());
    // The second copy has the same name as the first, as the name is formed from the original
    // without regard to siblings.
    EXPECT_EQ(Children(b), (std::vector<std::string>{"A1 copy", "A1 copy"}));
    EXPECT_EQ(Children(a), std::vector<std::string>{"A1"});
}

} // namespace
