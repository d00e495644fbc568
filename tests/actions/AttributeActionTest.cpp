/*
 * Tests the actions that change, remove, create, edit and delete attributes, by posting them to
 * the fixture's document and reading values and definitions back after undo and redo. They build
 * on the fixture's "Badge" attribute, whose default is "star" and for which only b holds its own
 * value, "flag". Several checks compare Attribute pointers, so they establish that the same
 * definition object returns and not merely one of the same name.
 */
#include "actions/ActionFixture.h"
#include "actions/ChangeAttributeAction.h"
#include "actions/CreateAttributeAction.h"
#include "actions/DeleteAttributeAction.h"
#include "actions/EditAttributeAction.h"
#include "actions/RemoveAttributeAction.h"
#include "toolbox/framework/LException.h"

namespace {

struct AttributeActionTest : ActionTest {
    // Initialised while the fixture is being constructed, before SetUp() runs, so the model must
    // already exist by then.
    Props* props = model->Attributes();
};

} // namespace

TEST_F(AttributeActionTest, AnUndoneChangeLeavesTheFormerValueAsTheNotesOwn) {
    props->GetAttribute("Badge")->Changes(Node::kChangeGeometry);
    Forget();
    Post(new ChangeAttributeAction(a, "Badge", "moon"));
    // The attribute's own change flag is added to the value flag, which is why Changes() is called
    // on the definition first.
    EXPECT_EQ(view.flags[a], Node::kChangeGeometry | Node::kChangeValue);
    Undo();
    EXPECT_EQ(a->GetString("Badge"), "star");
    // a had only inherited "star" before the change; after the undo it holds "star" itself.
    EXPECT_TRUE(a->HasImmediate("Badge"));

    // "#default" is not stored as text: it drops the note's own value, so the default shows
    // through again.
    Post(new ChangeAttributeAction(b, "Badge", "#default"));
    EXPECT_FALSE(b->HasImmediate("Badge"));
    EXPECT_EQ(b->GetString("Badge"), "star");
    Undo();
    EXPECT_EQ(b->GetString("Badge"), "flag");

    Forget();
    Post(new RemoveAttributeAction(b, "Badge"));
    // Removing the value reports just the attribute's own flag, without kChangeValue, unlike the
    // change above.
    EXPECT_EQ(view.flags[b], Node::kChangeGeometry);
    EXPECT_FALSE(b->HasImmediate("Badge"));
    Undo();
    EXPECT_EQ(b->GetString("Badge"), "flag");
}

TEST_F(AttributeActionTest, ACreatedDefinitionHidesOnUndoAndComesBackTheSame) {
    auto* create = new CreateAttributeAction(model, "Mood", Attribute::kStringType, false, "calm");
    Post(create);
    Attribute* mood = props->GetAttribute("Mood");
    ASSERT_TRUE(mood->IsValid());
    EXPECT_EQ(mood, create->Definition());
    EXPECT_TRUE(mood->IsUserAttribute());
    EXPECT_EQ(a->GetString("Mood"), "calm");
    // Set while the definition is shown, to check below that a note's value outlives hiding and
    // showing it.
    b->Set("Mood", "glum");
    Undo();
    // Looking up a hidden name still gives an object to call, one that answers false to IsValid().
    // The definition itself stays alive, so mood can be used across the undo.
    EXPECT_FALSE(props->GetAttribute("Mood")->IsValid());
    EXPECT_TRUE(mood->IsHidden());
    Redo();
    EXPECT_EQ(props->GetAttribute("Mood"), mood);
    EXPECT_FALSE(mood->IsHidden());
    EXPECT_EQ(b->GetString("Mood"), "glum");

    // A user attribute of that name is only shown and listed again.
    Post(new CreateAttributeAction(model, "Mood", Attribute::kNumberType, true, "3"));
    EXPECT_EQ(props->GetAttribute("Mood"), mood);
    // The number type asked for is ignored in favour of the existing definition's string type.
    EXPECT_EQ(mood->GetType(), Attribute::kStringType);
}

// A built-in definition of the name is neither made twice nor hidden by an undo.
TEST_F(AttributeActionTest, CreatingTheNameOfABuiltInAttributeFails) {
    Attribute* width = props->GetAttribute("Width");
    EXPECT_THROW(Post(new CreateAttributeAction(model, "Width", Attribute::kStringType, false, "")),
                 LException);
    EXPECT_EQ(props->GetAttribute("Width"), width);
    EXPECT_FALSE(width->IsHidden());
}

// Covers a rename and a retype in one action. "1,200" becomes "1200" and "7" becomes the number 7,
// while b, which has no own value, gets none and reads the new default "0".
TEST_F(AttributeActionTest, RetypingConvertsOwnValuesOnlyAndEditingWithoutADefinitionDoesNothing) {
    Attribute* count = props->CreateBasicAttribute("Count", "User", true, Attribute::kStringType);
    a->Set("Count", "1,200");
    c->Set("Count", "7");
    count->SetDefault(std::string("none"));
    Post(new EditAttributeAction(model, count, "Total", Attribute::kNumberType, false, "0"));
    EXPECT_EQ(props->GetAttribute("Total"), count);
    EXPECT_FALSE(props->GetAttribute("Count")->IsValid());
    EXPECT_EQ(a->GetString("Total"), "1200");
    EXPECT_EQ(c->GetDouble("Total"), 7);
    EXPECT_FALSE(b->HasImmediate("Total"));
    EXPECT_EQ(b->GetString("Total"), "0");
    Undo();
    EXPECT_EQ(props->GetAttribute("Count"), count);
    EXPECT_EQ(count->GetType(), Attribute::kStringType);
    EXPECT_EQ(b->GetString("Count"), "none");
    // Undo restores the name, the type and the default "none", but the converted text stays "1200"
    // and does not regain its comma.
    EXPECT_EQ(a->GetString("Count"), "1200");

    // Never posted: it exists only to call UpdateAttributeValues() directly with a null note and
    // then with a null definition, both of which must throw.
    EditAttributeAction edit(model, nullptr, "X", 0, false, "");
    EXPECT_THROW(edit.UpdateAttributeValues(nullptr, count, 0), LException);
    EXPECT_THROW(edit.UpdateAttributeValues(root, nullptr, 0), LException);

    const std::string before = Snapshot();
    // Posting is harmless here, in contrast to the direct calls above: neither a null definition
    // nor an unknown name changes the snapshot, and the undo that follows finds nothing to alter.
    Post(new EditAttributeAction(model, nullptr, "X", 0, false, ""));
    Post(new DeleteAttributeAction(a, "NoSuchName"));
    Undo();
    EXPECT_EQ(Snapshot(), before);
}
