#include "actions/BundleDeleteAction.h"
#include "actions/CreateAttributeAction.h"
#include "actions/DeleteAttributeAction.h"
#include "actions/EditAttributeAction.h"
#include "model/NodeVector.h"
#include "model/Value.h"
#include "support/ConcreteFixture.h"

#include <memory>
#include <string>

// A note reads none for a name no note holds without looking in its tables; these pin that
// every way a value comes and goes keeps that answer the same as the full lookup's.

namespace {

struct HeldValues : ConcreteTest {
    Attribute* colour = larch.Attributes()->GetAttribute("Colour");

    std::string ColourOf(const Node* n) const { return n->GetString("Colour"); }
};

} // namespace

TEST_F(HeldValues, OwnInheritedAndDefaultValuesReadAsBefore) {
    CNode* a = Make("a");
    CNode* b = Make("b");
    CNode* prototype = Make("prototype");
    b->SetPrototype(prototype, false);
    ASSERT_TRUE(colour->HeldByNone());
    EXPECT_EQ(b->DoGet(colour), nullptr);
    EXPECT_FALSE(b->HasImmediate(colour));

    a->Set("Colour", std::string("red"));
    EXPECT_FALSE(colour->HeldByNone());
    EXPECT_EQ(ColourOf(a), "red");
    EXPECT_EQ(ColourOf(b), "");

    // Through the prototype, while only the prototype holds it.
    a->Remove("Colour");
    EXPECT_TRUE(colour->HeldByNone());
    prototype->Set("Colour", std::string("blue"));
    EXPECT_EQ(ColourOf(b), "blue");
    EXPECT_EQ(b->DoGetImmediate(colour), nullptr);
    prototype->Remove("Colour");
    EXPECT_EQ(ColourOf(b), "");

    // The document's default, with no note holding one.
    ASSERT_TRUE(larch.Attributes()->SetDefault("Colour", "green"));
    EXPECT_TRUE(colour->HeldByNone());
    EXPECT_EQ(ColourOf(a), "green");
    EXPECT_EQ(ColourOf(b), "green");

    // A copy and an alias of a note holding it: the copy's own value goes with the copy.
    a->Set("Colour", std::string("red"));
    Node* copy = a->Clone(false);
    copy->DoMoveTo(root, root->YoungestSon());
    AliasNode* alias = AliasNode::CreateFor(a);
    a->Remove("Colour");
    EXPECT_EQ(ColourOf(copy), "red");
    EXPECT_EQ(ColourOf(alias), "green");
    delete copy;
    EXPECT_TRUE(colour->HeldByNone());
    EXPECT_EQ(ColourOf(a), "green");
}

TEST_F(HeldValues, DeletedNotesKeepTheirValuesUntilTheyGo) {
    CNode* box = Make("box");
    CNode* holder = Make("holder", box);
    CNode* other = Make("other");
    holder->Set("Colour", std::string("red"));
    {
        NodeVector selection;
        selection.push_back(box);
        BundleDeleteAction deletion(selection);
        deletion.Redo();
        EXPECT_FALSE(colour->HeldByNone());
        EXPECT_EQ(ColourOf(other), "");
        deletion.Undo();
        EXPECT_EQ(ColourOf(holder), "red");
        deletion.Redo();
    }
    // The committed deletion destroyed the only note that held one.
    EXPECT_TRUE(colour->HeldByNone());
    EXPECT_EQ(ColourOf(other), "");
    other->Set("Colour", std::string("blue"));
    EXPECT_EQ(ColourOf(other), "blue");
}

TEST_F(HeldValues, AttributesMadeAgainOrRenamedReadTheValuesUnderTheirName) {
    CNode* note = Make("note");
    CreateAttributeAction create(&larch, "Mood", Attribute::kStringType, false, "");
    create.Redo();
    Attribute* first = larch.Attributes()->GetAttribute("Mood");
    note->Set("Mood", std::string("calm"));

    // Deleted, the definition stays with its values; one made again under the name reads them.
    DeleteAttributeAction deletion(note, "Mood");
    deletion.Redo();
    CreateAttributeAction again(&larch, "Mood", Attribute::kStringType, false, "");
    again.Redo();
    Attribute* second = larch.Attributes()->GetAttribute("Mood");
    ASSERT_NE(second, first);
    EXPECT_FALSE(second->HeldByNone());
    EXPECT_EQ(note->GetString("Mood"), "calm");
    again.Undo();
    deletion.Undo();

    // Renamed, the values are found under the new name and no longer under the old.
    EditAttributeAction rename(&larch, first, "Temper", Attribute::kStringType, false, "");
    rename.Redo();
    EXPECT_EQ(note->GetString("Temper"), "calm");
    EXPECT_TRUE(second->HeldByNone());
    EXPECT_EQ(note->DoGet(second), nullptr);
    rename.Undo();
    EXPECT_FALSE(second->HeldByNone());
    EXPECT_EQ(note->GetString("Mood"), "calm");
    note->Remove("Mood");
    EXPECT_TRUE(first->HeldByNone());
}

TEST_F(HeldValues, AnotherDocumentsValuesAreCountedUnderTheSameName) {
    auto elsewhere = std::make_unique<Larch>(nullptr);
    Node* there = CNode::Create("there", elsewhere->Root(), nullptr, 0, 0, true);
    elsewhere->Attributes()->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
    there->Set("Colour", std::string("red"));
    CNode* here = Make("here");
    // A shared count answers conservatively here, and still reads none.
    EXPECT_FALSE(colour->HeldByNone());
    EXPECT_EQ(here->DoGet(colour), nullptr);
    EXPECT_EQ(there->GetString("Colour"), "red");
    elsewhere.reset();
    EXPECT_TRUE(colour->HeldByNone());
    here->Set("Colour", std::string("blue"));
    EXPECT_EQ(ColourOf(here), "blue");
}
