/*
 * Exercises the registry of attributes, which is both a lookup by name and a tree of categories
 * linked as father, son and brother. Attributes are made below a category, found by name, kept
 * sorted among their brothers, and hidden, removed or cleared; undefined names lead to one shared
 * null attribute. Later tests tell the registry's attributes about new notes, so that numbering
 * and dated attributes give each note its first values. The last ones build pop-up menus from the
 * same tree and compare their items, in order, with what the categories hold.
 */
#include "model/Props.h"
#include "model/BasicAttribute.h"
#include "model/NameAttribute.h"
#include "model/PreferenceAttribute.h"
#include "model/Value.h"
#include "platform/SMenu.h"
#include "support/ErrorCode.h"
#include "support/TestDocument.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/gfx/QuickDraw.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct PropsTest : ::testing::Test {
    Props props;
    Attribute* system = props.CreateBasicAttribute("System", props.Root(), false, 0);
    Attribute* user = props.CreateBasicAttribute("User", props.Root(), false, 0);

    // Follows the brother links, so the names come in the order the tree holds them.
    static std::vector<std::string> Sons(const Attribute* a) {
        std::vector<std::string> names;
        for (const Attribute* son = a->Son(); son; son = son->Brother())
            names.push_back(son->GetName());
        return names;
    }
};

} // namespace

TEST_F(PropsTest, UndefinedNamesAnswerTheOneNullAttribute) {
    // Compared by address below: each undefined name gets the same object, never a null pointer,
    // so callers ask IsValid instead.
    Attribute* missing = props.GetAttribute("Missing");
    EXPECT_EQ(props.GetAttribute("Other"), missing);
    EXPECT_EQ(missing->GetName(), "NoSuchAttribute");
    EXPECT_FALSE(missing->IsValid());
    EXPECT_TRUE(props.Has(missing)); // below the root and not hidden
    EXPECT_EQ(props.GetAttribute("anything"), props.Root());
    EXPECT_TRUE(props.Root()->IsValid());
    EXPECT_FALSE(props.Root()->IsEditable());

    // Without a father it hangs outside this registry's tree, which is enough for Has to refuse
    // it.
    BasicAttribute outside("Outside", nullptr, true, 0);
    EXPECT_FALSE(props.Has(&outside));
    EXPECT_FALSE(props.Has(nullptr));
    // Still registered and below the root, but hiding alone makes Has answer false.
    user->Hide(true);
    EXPECT_FALSE(props.Has(user));
}

TEST_F(PropsTest, MakersAnswerTheAttributeOfTheirCategoryOrNone) {
    Attribute* priority = props.CreateBasicAttribute("Priority", "User", true, Value::kNumber);
    ASSERT_NE(priority, nullptr);
    EXPECT_EQ(priority->Father(), user);
    // The same name again: the same attribute, whatever else is asked for.
    EXPECT_EQ(props.CreateBasicAttribute("Priority", "User", false, Value::kString), priority);
    // The first call fixed the type; the later request for a string changed nothing.
    EXPECT_EQ(priority->GetType(), Value::kNumber);
    // The name is taken in another category, so the maker answers null rather than moving the
    // attribute or making a second one.
    EXPECT_EQ(props.CreateBasicAttribute("Priority", "System", true, 0), nullptr);
    // The root passes as the category of an attribute two levels down, so being anywhere below the
    // category asked for is enough.
    EXPECT_EQ(props.CreateBasicAttribute("Priority", props.Root(), true, 0), priority);
    EXPECT_EQ(props.CreateBasicAttribute("Loose", nullptr, true, 0), nullptr);

    // A name written another way finds what it made before rather than a second attribute.
    Attribute* due = props.CreateBasicAttribute("Due date", "User", true, Value::kDate);
    // The space is dropped from the stored name. The lookup has to drop it too, or "Due date"
    // would never be found and each call would make another attribute.
    EXPECT_EQ(due->GetName(), "Duedate");
    EXPECT_EQ(props.CreateBasicAttribute("Due date", "User", true, Value::kDate), due);
    EXPECT_EQ(Sons(user), (std::vector<std::string>{"Duedate", "Priority"}));

    // With only a name, the attribute becomes a category: directly below the root and not
    // editable.
    Attribute* root = props.CreateBasicAttribute("Top");
    EXPECT_EQ(root->Father(), props.Root());
    EXPECT_FALSE(root->IsEditable());
}

TEST_F(PropsTest, AnUndefinedCategoryHidesTheAttributeBelowTheNullAttribute) {
    Attribute* stray = props.CreateBasicAttribute("Stray", "Elsewhere", true, 0);
    ASSERT_NE(stray, nullptr);
    // Looking up "Elsewhere" gives the null attribute, which then serves as father. The stray
    // attribute is still found by its name.
    EXPECT_EQ(stray->Father(), props.GetAttribute("Elsewhere"));
    EXPECT_EQ(props.GetAttribute("Stray"), stray);
}

TEST_F(PropsTest, KeepsEachCategorysSonsInByteOrder) {
    // Order by character code: digits, capitals, underscore, small letters, as 9 is 39, B 42, _ 5F
    // and a 61 in hexadecimal. Case is not folded, so "Zeta" comes before "alpha".
    for (const char* name : {"beta", "Zeta", "alpha", "Beta", "_x", "9"})
        props.CreateBasicAttribute(name, user, true, 0);
    EXPECT_EQ(Sons(user), (std::vector<std::string>{"9", "Beta", "Zeta", "_x", "alpha", "beta"}));
    EXPECT_EQ(Sons(props.Root()), (std::vector<std::string>{"NoSuchAttribute", "System", "User"}));

    // Renaming the first son, "9", leaves it in its place; only Sort moves it to the end.
    user->Son()->SetName("zzz"); // out of order until sorted again
    props.Sort();
    EXPECT_EQ(Sons(user).back(), "zzz");
}

TEST_F(PropsTest, ABatchPutsWhatItAddedInOrderOnceWhenItEnds) {
    const std::vector<std::string> sorted{"9", "Beta", "Zeta", "_x", "alpha", "beta"};
    {
        // Batches nest: sorting is put off while any of them is open, and the end of the inner one
        // must not start it.
        Props::Batch outer(&props);
        {
            Props::Batch inner(&props);
            for (const char* name : {"beta", "Zeta", "alpha"})
                props.CreateBasicAttribute(name, user, true, 0);
            // A second category gets sons in the same batch, so the end has to sort each category
            // touched and not only the last.
            props.CreateBasicAttribute("Late", system, true, 0);
            props.CreateBasicAttribute("Early", system, true, 0);
        }
        // Found by name at once; in order only when the outermost batch ends.
        EXPECT_TRUE(props.GetAttribute("alpha")->IsValid());
        // The inner batch has ended, yet the sons still stand in the order they were made.
        EXPECT_EQ(Sons(user), (std::vector<std::string>{"beta", "Zeta", "alpha"}));
        for (const char* name : {"Beta", "_x", "9"})
            props.CreateBasicAttribute(name, user, true, 0);
    }
    EXPECT_EQ(Sons(user), sorted);
    EXPECT_EQ(Sons(system), (std::vector<std::string>{"Early", "Late"}));
    // Outside a batch each one takes its place as it comes, first, last or between.
    for (const char* name : {"0", "zz", "Gamma"})
        props.CreateBasicAttribute(name, user, true, 0);
    EXPECT_EQ(Sons(user), (std::vector<std::string>{"0", "9", "Beta", "Gamma", "Zeta", "_x",
                                                    "alpha", "beta", "zz"}));
}

TEST_F(PropsTest, ClearStartsAgainWithANewRoot) {
    props.CreateBasicAttribute("Priority", "User", true, 0);
    props.Clear();
    // Everything is looked up by name from here on, as the fixture's own pointers belong to the
    // tree that was cleared.
    EXPECT_FALSE(props.GetAttribute("Priority")->IsValid());
    EXPECT_FALSE(props.GetAttribute("User")->IsValid());
    Attribute* root = props.GetAttribute("anything");
    EXPECT_EQ(root, props.Root());
    EXPECT_TRUE(root->IsRoot());
    EXPECT_EQ(props.GetAttribute("NoSuchAttribute"), props.NullAttribute());
    // The null attribute is set up again below the new root, so undefined names have an answer
    // straight after Clear.
    EXPECT_EQ(props.NullAttribute()->Father(), root);
}

TEST_F(PropsTest, AddsRemovesAndSetsDefaultsByName) {
    Attribute* priority = props.CreateBasicAttribute("Priority", "User", true, Value::kNumber);
    EXPECT_TRUE(props.SetDefault("Priority", "3"));
    EXPECT_EQ(priority->GetDefaultValueAsString(), "3");
    // An undefined name answers false, though its lookup yields the null attribute.
    EXPECT_FALSE(props.SetDefault("Missing", "3"));

    // Removal takes away only the entry by name. The attribute is neither deleted nor unlinked, so
    // the pointer can be added again below.
    props.RemoveAttribute(priority);
    EXPECT_FALSE(props.GetAttribute("Priority")->IsValid());
    EXPECT_EQ(priority->Father(), user); // still in the tree
    props.AddAttribute(priority);
    EXPECT_EQ(props.GetAttribute("Priority"), priority);

    // A null attribute is an assertion failure, raised as an error whose code is caught here.
    EXPECT_EQ(ErrorCodeOf([&] { props.AddAttribute(nullptr); }), err_AssertFailed);
    EXPECT_EQ(ErrorCodeOf([&] { props.RemoveAttribute(nullptr); }), err_AssertFailed);
}

TEST_F(PropsTest, MakesTheKindsAsked) {
    Attribute* name = props.CreateNameAttribute("Name", "System");
    EXPECT_NE(dynamic_cast<NameAttribute*>(name), nullptr);
    EXPECT_TRUE(name->IsEditable());
    Attribute* creator = props.CreatePreferenceAttribute("Creator", "System", 1, false, 0);
    ASSERT_NE(dynamic_cast<PreferenceAttribute*>(creator), nullptr);
    EXPECT_TRUE(creator->IsPreferenceAttribute());
    // The kind is the preference index given to the maker.
    EXPECT_EQ(creator->GetKind(), 1);
    EXPECT_FALSE(creator->IsEditable());
    EXPECT_EQ(props.CreatePreferenceAttribute("Creator", "User", 1, false, 0), nullptr);
}

TEST(PropsNewNotes, TellsEveryAttributeAboutANewNote) {
    TestDocument document;
    Props& props = *document.Attributes();
    Attribute* group = props.CreateBasicAttribute("Group", props.Root(), false, 0);
    // Two categories deep, so the numbering attribute is reached only if the telling goes below
    // the first level.
    Attribute* deep = props.CreateBasicAttribute("Deep", group, false, 0);
    Attribute* number = props.CreateBasicAttribute("Number", deep, true, Value::kNumber);
    number->BeSequential(true);
    Node* note = document.NewNote();
    document.NewlyCreated(note);
    EXPECT_EQ(note->GetLong("Number"), 1);
    EXPECT_THROW(props.NewlyCreated(nullptr), LException);
}

// New notes are told only of the definitions that set them up; what is told follows every
// definition made, retyped, renumbered or destroyed since the last note.
TEST(PropsNewNotes, NewNotesFollowTheDefinitionsAsTheyChange) {
    TestDocument document;
    Props& props = *document.Attributes();
    // Making a note and announcing it are separate steps; the attributes set up the note in the
    // second.
    auto fresh = [&] {
        Node* note = document.NewNote();
        document.NewlyCreated(note);
        return note;
    };
    Attribute* number = props.CreateBasicAttribute("Number", props.Root(), true, Value::kNumber);
    // ImmediateValue looks at what the note itself holds, so null means that nothing was written
    // into it.
    EXPECT_EQ(number->ImmediateValue(fresh()), nullptr); // not numbering yet

    number->BeSequential(true);
    EXPECT_EQ(fresh()->GetLong("Number"), 1);

    Attribute* later = props.CreateBasicAttribute("Later", props.Root(), true, Value::kNumber);
    later->BeSequential(true);
    Node* both = fresh();
    // Each attribute numbers for itself: this is the second note since Number began counting but
    // the first for Later.
    EXPECT_EQ(both->GetLong("Number"), 2);
    EXPECT_EQ(both->GetLong("Later"), 1);

    Attribute* due = props.CreateBasicAttribute("Due", props.Root(), true, Value::kString);
    EXPECT_EQ(due->ImmediateValue(fresh()), nullptr);
    // The change of type alone must bring the attribute among those told: as a string it wrote
    // nothing, as a date it writes its default into the note.
    due->SetType(Value::kDate);
    due->SetDefault(Value::ForDate(SInt64(3000000000)));
    const Value* dated = due->ImmediateValue(fresh());
    ASSERT_NE(dated, nullptr);
    EXPECT_EQ(dated->AsDate(), 3000000000);

    number->BeSequential(false);
    EXPECT_EQ(number->ImmediateValue(fresh()), nullptr);

    // A destroyed definition is never told again.
    props.RemoveAttribute(later);
    delete later;
    EXPECT_NE(fresh(), nullptr);
}

namespace {

// A registry laid out as the built-in table lays out its categories, and a pop-up menu.
struct PropsMenuTest : ::testing::Test {
    Props props;
    LMenuController controller;
    // Built on the controller's address, so it is declared after the controller and destroyed
    // before it.
    std::unique_ptr<SMenu> menu = SMenu::Create(&controller);

    Attribute* Make(const std::string& name, const std::string& parent, bool editable) {
        return props.CreateBasicAttribute(name, parent, editable, 0);
    }
    // Besides ordinary attributes there are three that menus must pass over: Ghost is hidden,
    // Inner lies in a category not shown in the editor, and Stray, made under an undefined
    // category, falls below the null attribute.
    void SetUp() override {
        props.CreateBasicAttribute("System");
        for (const char* category : {"Map", "General", "HTML", "Secret"})
            Make(category, "System", false);
        Make("Name", "General", true);
        Make("Created", "General", false);
        Make("HTMLExportTemplate", "HTML", true);
        Make("Xpos", "Map", true);
        Make("Ghost", "Map", true)->Hide(true);
        Make("Inner", "Secret", true);
        props.GetAttribute("Secret")->VisibleInEditor(false);
        props.CreateBasicAttribute("User");
        Make("Stray", "NoSuchCategory", true);
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        // Menu items count from 1.
        for (int i = 1; i <= menu->GetCount(); ++i)
            items.push_back(menu->GetString(i));
        return items;
    }
    // Names the items that cannot be chosen, as the menu's controller holds them.
    std::vector<std::string> Disabled() const {
        std::vector<std::string> items;
        for (int i = 1; i <= menu->GetCount(); ++i)
            if (!controller.GetMenu()->GetItem(SInt16(i))->enabled)
                items.push_back(menu->GetString(i));
        return items;
    }
    using Names = std::vector<std::string>;
};

} // namespace

TEST_F(PropsMenuTest, TheFullMenuShowsUserThenSystemAttributesByCategory) {
    // No user attributes yet: no "User" part.
    props.BuildMenu(menu.get(), false);
    // User exists but has no sons, so it gets neither heading nor separator. HTML and Secret do
    // not appear either, nor do the attributes below them.
    EXPECT_EQ(Items(), (Names{"don't sort", "-", "General", "Created", "Name", "Map", "Xpos"}));

    Make("Priority", "User", true);
    Make("Notes", "User", true)->VisibleInEditor(false);
    // Chosen before rebuilding, to show that the choice outlives it.
    menu->SetCurrentItem(2);
    props.BuildMenu(menu.get(), false);
    EXPECT_EQ(Items(), (Names{"don't sort", "-", "User", "Priority", "-", "General", "Created",
                              "Name", "Map", "Xpos"}));
    // Separators and category headings only divide the menu and cannot be chosen.
    EXPECT_EQ(Disabled(), (Names{"-", "User", "-", "General", "Map"}));
    EXPECT_EQ(menu->GetCurrentItem(), 2);

    props.BuildMenu(menu.get(), true); // editable attributes only
    // This form has no category headings for the system part, and Created is gone because it is
    // not editable.
    EXPECT_EQ(Items(), (Names{"don't sort", "-", "User", "Priority", "-", "Name", "Xpos"}));
}

TEST_F(PropsMenuTest, ACategoryMenuListsItsShownSonsOnce) {
    props.GetAttribute("Created")->SetEditable(false);
    props.BuildMenu(menu.get(), "General");
    EXPECT_EQ(Items(), (Names{"Created", "Name"}));
    // Italic marks an attribute that cannot be edited; Name, which can, stays plain.
    EXPECT_EQ(controller.GetMenu()->GetItem(1)->style, italic);
    EXPECT_EQ(controller.GetMenu()->GetItem(2)->style, normal);

    menu->SetCurrentItem(2);
    // Added to the category but not to the menu: its first item still names the first son, which
    // is the test for being up to date.
    Make("Width", "General", true);
    props.BuildMenu(menu.get(), "General"); // already built: left alone
    EXPECT_EQ(Items(), (Names{"Created", "Name"}));

    // Once its first item no longer names the first son, the menu is built again, and the
    // chosen item stays chosen where it still stands.
    props.GetAttribute("Created")->SetName("Zcreated");
    props.BuildMenu(menu.get(), "General");
    // Renaming did not sort the sons, so Zcreated is still first; this build also picks up Width.
    EXPECT_EQ(Items(), (Names{"Zcreated", "Name", "Width"}));
    EXPECT_EQ(menu->GetCurrentItem(), 2);

    // The first item, Zcreated, is not Map's first son, so asking for another category builds the
    // menu again.
    props.BuildMenu(menu.get(), "Map");
    EXPECT_EQ(Items(), (Names{"Xpos"})); // the hidden attribute is left out
}

TEST_F(PropsMenuTest, TheTypesMenuListsTheBuiltInCategoriesThenUser) {
    props.BuildTypesMenu(menu.get());
    // The shown sons of System in their sorted order, without Secret, then User at the end.
    EXPECT_EQ(Items(), (Names{"General", "HTML", "Map", "User"}));
    // A new category would sort before General, so it would show at the top if the menu were built
    // again.
    props.CreateBasicAttribute("Extra", "System", false, 0);
    props.BuildTypesMenu(menu.get()); // not empty: unchanged
    EXPECT_EQ(Items(), (Names{"General", "HTML", "Map", "User"}));
}
