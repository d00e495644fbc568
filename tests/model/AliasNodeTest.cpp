#include "actions/BundleDeleteAction.h"
#include "actions/NodeDeleteAction.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"
#include "toolbox/framework/LException.h"

struct Aliased : ConcreteTest {
    CNode* original = Make("original", nullptr, 2, 3, 10, 1);
    AliasNode* alias = AliasNode::CreateFor(original);
};

TEST_F(Aliased, SitsBesideItsOriginalAndStandsForIt) {
    EXPECT_EQ(alias->ElderBrother(), original);
    EXPECT_EQ(alias->GetDouble("Xpos"), 12.5);
    EXPECT_EQ(alias->GetDouble("Ypos"), 3);
    EXPECT_EQ(alias->Name(), "original");
    AliasNode* second = AliasNode::CreateFor(alias);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAliasFor(original));
    EXPECT_TRUE(alias->IsAliasFor(original));
    EXPECT_EQ(second->Original(), original);
}

TEST_F(Aliased, InheritableWritesGoToTheOriginalOthersStayWithTheAlias) {
    AliasNode* other = AliasNode::CreateFor(original);
    alias->Set("Colour", std::string("green"));
    EXPECT_EQ(original->GetString("Colour"), "green");
    EXPECT_EQ(other->GetString("Colour"), "green");
    alias->SetDouble("Width", 4);
    EXPECT_EQ(alias->GetDouble("Width"), 4);
    EXPECT_EQ(original->GetDouble("Width"), 10);
    alias->SetName("renamed");
    EXPECT_EQ(original->Name(), "renamed");
}

TEST_F(Aliased, TimesAlwaysComeFromTheOriginal) {
    original->Set("Modified", Value::ForDate(1000));
    alias->Set("Modified", Value::ForDate(5));
    EXPECT_EQ(alias->Modified(), 1000);
    EXPECT_EQ(original->Modified(), 1000);
}

TEST_F(Aliased, TextAndPrototypeAreTheOriginals) {
    original->SetText("one two three");
    EXPECT_EQ(alias->GetText(), "one two three");
    EXPECT_EQ(root->RecursiveWordCount(), 3);
    CNode* prototype = Make("prototype");
    alias->SetPrototype(prototype, false);
    EXPECT_EQ(original->GetPrototype(), prototype);
    EXPECT_EQ(alias->GetPrototype(), prototype);
}

TEST_F(Aliased, NoAliasOfHiddenNotesAdornmentsOrTheRoot) {
    EXPECT_EQ(AliasNode::CreateFor(root), nullptr);
    EXPECT_EQ(AliasNode::CreateFor(Adorn(root, 0, 0, 5, 5)), nullptr);
    CNode* gone = Make("gone");
    gone->Hide(true);
    EXPECT_EQ(AliasNode::CreateFor(gone), nullptr);
    Show(gone);
    EXPECT_THROW(AliasNode::CreateFor(nullptr), LException);
    EXPECT_FALSE(alias->CanReceiveChildren());
}

// Whether the original is a concrete note or a plain one (as in a document of the sibling
// format), the alias forgets it when it goes.
TEST_F(Aliased, OutlivesItsOriginalWithoutPointingAtIt) {
    Node* plain = Node::Create("plain", root, nullptr, 0, 0);
    AliasNode* ofPlain = AliasNode::CreateFor(plain, root, plain, 1, 1, true);
    for (auto [gone, left] : {std::pair<Node*, AliasNode*>{original, alias}, {plain, ofPlain}}) {
        gone->Unhook();
        delete gone;
        EXPECT_EQ(left->Original(), left);
        EXPECT_FALSE(left->IsAliasFor(nullptr));
        EXPECT_EQ(left->GetText(), "");
        left->Set("Colour", std::string("kept"));
        EXPECT_EQ(left->GetString("Colour"), "kept");
    }
}

// One alias, several, back to one and to none: the original lists those left in the order they
// were made, and when it goes it tells each of them.
TEST_F(Aliased, TheOriginalListsItsAliasesInTheOrderMadeAsTheyComeAndGo) {
    using List = std::vector<AliasNode*>;
    EXPECT_EQ(original->Aliases(), List{alias});
    delete alias;
    EXPECT_EQ(original->Aliases(), List{});
    AliasNode* a = AliasNode::CreateFor(original);
    AliasNode* b = AliasNode::CreateFor(original);
    AliasNode* c = AliasNode::CreateFor(original);
    EXPECT_EQ(original->Aliases(), (List{a, b, c}));
    delete b;
    EXPECT_EQ(original->Aliases(), (List{a, c}));
    delete a;
    EXPECT_EQ(original->Aliases(), List{c});
    AliasNode* d = AliasNode::CreateFor(original);
    EXPECT_EQ(original->Aliases(), (List{c, d}));
    original->Unhook();
    delete original;
    for (AliasNode* left : {c, d})
        EXPECT_EQ(left->Original(), left);
}

// A deleted original takes the aliases it hid, and every link at them, when its deletion is
// committed; undone before that, all come back.
TEST_F(Aliased, HiddenAliasesAndTheirLinksGoWhenTheDeletionIsCommitted) {
    CNode* other = Make("other");
    AliasNode* second = AliasNode::CreateFor(original, other, nullptr, 0, 0, true);
    auto join = [&](Node* from, Node* to) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        return larch.CreateLink(r);
    };
    join(alias, other);
    join(other, second);
    join(original, other);
    LinkManager* links = larch.Links();
    const int alive = Link::sCount;

    NodeDeleteAction undone(original);
    undone.Redo();
    EXPECT_TRUE(alias->IsHidden() && second->IsHidden());
    EXPECT_TRUE(links->ListLinks(other, 0).empty());
    undone.Undo();
    EXPECT_EQ(alias->Father(), root);
    EXPECT_EQ(second->Father(), other);
    EXPECT_EQ(links->ListLinks(other, 0).size(), 3u);

    {
        NodeDeleteAction committed(original);
        committed.Redo();
    }
    EXPECT_EQ(Link::sCount, alive - 3);
    EXPECT_EQ(links->size(), 0u);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"other"}));
    EXPECT_EQ(other->ChildCount(), 0);
}

// An original and its alias deleted together, listed in either order: the alias comes back
// with its original, and goes once with it when the deletion is committed.
TEST_F(Aliased, AnAliasDeletedTogetherWithItsOriginalGoesOnceWithIt) {
    for (bool originalFirst : {true, false}) {
        CNode* note = Make("note");
        AliasNode* of = AliasNode::CreateFor(note);
        NodeVector both;
        both.push_back(originalFirst ? static_cast<Node*>(note) : of);
        both.push_back(originalFirst ? static_cast<Node*>(of) : note);
        {
            BundleDeleteAction deletion(both);
            deletion.Redo();
            EXPECT_TRUE(note->IsHidden() && of->IsHidden());
            deletion.Undo();
            EXPECT_EQ(note->Father(), root);
            EXPECT_EQ(of->Father(), root);
            EXPECT_FALSE(of->IsHidden());
            deletion.Redo();
        }
        EXPECT_EQ(Names(root), (std::vector<std::string>{"original", "original"}));
    }
}

// An alias that goes while its original is hidden is gone from both of the original's lists:
// the others show again with it, and once none is left the original hides and shows alone.
TEST_F(Aliased, AnAliasThatGoesWhileHiddenStaysGoneAndTheOthersComeBack) {
    AliasNode* second = AliasNode::CreateFor(original);
    AliasNode* third = AliasNode::CreateFor(original);
    original->Hide(true);
    EXPECT_TRUE(alias->IsHidden() && second->IsHidden() && third->IsHidden());
    delete alias;
    Show(original);
    EXPECT_EQ(original->Aliases(), (std::vector<AliasNode*>{second, third}));
    for (AliasNode* shown : {second, third}) {
        EXPECT_FALSE(shown->IsHidden());
        EXPECT_EQ(shown->Father(), root);
    }
    delete second;
    original->Hide(true);
    delete third;
    EXPECT_FALSE(original->HasAliases());
    Show(original);
    EXPECT_FALSE(original->IsHidden());
    EXPECT_EQ(Names(root), (std::vector<std::string>{"original"}));
    original->Hide(true);
    Show(original);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"original"}));
}
