/*
 * Exercises stamps, the named actions a document keeps: reading them from XML items, finding them
 * by name, applying them to notes and running them from a menu or from another action. Most tests
 * share a fixture whose document logs change reports and counts batches, so they see how a stamp
 * was applied as well as what it set. The menu is static and points at one document's stamp list,
 * so SetStamps comes before Build, and the list is detached again after each test.
 */
#include "document/Stamp.h"
#include "document/StampMenu.h"
#include "foundation/XMLItem.h"
#include "hypertext/Larch.h"
#include "language/Action.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "platform/SMenu.h"
#include "support/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A document that counts its change batches and keeps every change report.
struct StampedDocument : Larch {
    // A string attribute that was not set reads as "" and a number as "0"; the tests use this to
    // show that a stamp did not run.
    StampedDocument() : Larch(nullptr) {
        Attributes()->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
        Attributes()->CreateBasicAttribute("Size", "User", true, Attribute::kNumberType);
    }
    void Changed(const Node* note, unsigned long flags) override {
        reports.emplace_back(note, flags);
        Larch::Changed(note, flags);
    }
    void AccumulateChanges(bool on) override {
        // Only the step from off to on counts, so nested calls within an open batch add nothing.
        // The state has to be read before the base class changes it.
        if (on && !AccumulatingChanges())
            ++batches;
        Larch::AccumulateChanges(on);
    }
    Node* Note(const char* name) {
        return CNode::Create(name, Root(), Root()->YoungestSon(), 0, 0, true);
    }
    using Larch::AddStamp;
    // Goes through an XML item, so these stamps take the same path as those read from a document.
    // The using-declaration keeps the base overload visible beside this one.
    void AddStamp(const char* name, const char* action) {
        XMLItem item("", "item", nullptr);
        item.AddAttribute("name", name);
        item.AddAttribute("action", action);
        Larch::AddStamp(&item);
    }

    int batches = 0;
    std::vector<std::pair<const Node*, unsigned long>> reports;
};

struct Stamps : ::testing::Test {
    StampedDocument doc;
    // The notes are built from doc, so doc must be declared before them.
    Node* a = doc.Note("a");
    Node* b = doc.Note("b");

    void SetUp() override {
        LoadApplicationResourcesForTests();
        // Making the notes may already have been reported; each test starts from an empty log.
        doc.reports.clear();
        doc.batches = 0;
    }
    void TearDown() override {
        // The menu outlives the fixture, so it must let go of the list before doc is destroyed.
        StampMenu::SetStamps(nullptr);
        StampMenu::ClearMenu();
    }
};

} // namespace

TEST(StampElements, TheActionComesFromTextThenActionThenAttributeAndValue) {
    const struct {
        const char* text;
        const char* action;
        const char* attribute;
        const char* value;
        const char* expected;
    } cases[] = {
        {"$Colour=\"red\"\n$Size=2", "ignored", nullptr, nullptr, "$Colour=\"red\"\r$Size=2"},
        {nullptr, "$Colour=blue", "Colour", "red", "$Colour=blue"},
        {nullptr, nullptr, "Colour", "red", "Colour=red"},
        {nullptr, nullptr, "Name", "a \"quoted\" name", "Name=a \"quoted\" name"},
        {nullptr, nullptr, nullptr, nullptr, "="},
    };
    // Text wins over action, and action over the attribute and value pair. The pair is joined by
    // "=" without added quotes, so with neither present the action is a bare "=". A newline in the
    // text arrives as a carriage return.
    for (const auto& c : cases) {
        Larch larch(nullptr);
        XMLItem item("", "item", nullptr);
        item.AddAttribute("name", "s");
        if (c.text)
            item.AddText(c.text);
        if (c.action)
            item.AddAttribute("action", c.action);
        if (c.attribute)
            item.AddAttribute("attribute", c.attribute);
        if (c.value)
            item.AddAttribute("value", c.value);
        larch.AddStamp(&item);
        ASSERT_EQ(larch.GetStamps()->size(), 1u);
        EXPECT_EQ(larch.GetStamps()->front().GetName(), "s");
        EXPECT_EQ(larch.GetStamps()->front().GetAction(), c.expected);
        // The pair has been folded into the action, so the stamp's own attribute stays empty even
        // when the item had one.
        EXPECT_EQ(larch.GetStamps()->front().GetAttribute(), "");
    }
}

TEST_F(Stamps, GetStampFindsTheFirstOfThatExactName) {
    doc.AddStamp("Red", "$Colour=\"red\"");
    doc.AddStamp("Red", "$Colour=crimson");
    EXPECT_EQ(doc.GetStamp("Red").GetAction(), "$Colour=\"red\"");
    // Case matters, and a miss yields a stamp with empty name and action, not an error.
    EXPECT_EQ(doc.GetStamp("red").GetName(), "");
    EXPECT_EQ(doc.GetStamp("red").GetAction(), "");
}

TEST_F(Stamps, AListIsStampedInOneBatchAndAnEmptyOneNotAtAll) {
    Stamp stamp("Red", "$Colour=\"red\";$Size=3");
    stamp.ApplyTo(NodeVector(), nullptr);
    EXPECT_EQ(doc.batches, 0);
    EXPECT_TRUE(doc.reports.empty());

    // Two notes with two statements each still make one batch.
    stamp.ApplyTo(NodeVector({a, b}), nullptr);
    EXPECT_EQ(doc.batches, 1);
    for (Node* n : {a, b}) {
        EXPECT_EQ(n->GetString("Colour"), "red");
        EXPECT_EQ(n->GetString("Size"), "3");
    }
}

TEST_F(Stamps, AnEmptyActionChangesNothingButStillReports) {
    a->Set("Colour", std::string("blue"));
    // Drops the report of the Set above, so what follows comes from the stamp alone.
    doc.reports.clear();
    Stamp("Nothing", "").ApplyTo(a);
    EXPECT_EQ(a->GetString("Colour"), "blue");
    ASSERT_FALSE(doc.reports.empty());
    EXPECT_EQ(doc.reports.back(), (std::pair<const Node*, unsigned long>(a, 0x201)));
    // The cast selects the overload for a single note; a null note must be tolerated.
    Stamp("Nothing", "$Colour=\"red\"").ApplyTo(static_cast<Node*>(nullptr));
}

TEST_F(Stamps, TheMenuAppliesTheStampOfItsItemAfterTheBuiltInOnes) {
    doc.AddStamp("Red", "$Colour=\"red\"");
    doc.AddStamp("Big", "$Size=9");
    SMenu* menu = StampMenu::GetStampMenu();
    const int builtIn = menu->GetCount();
    ASSERT_EQ(builtIn, 3);
    // Stamps follow the three built-in items, so the first is item 4, the second item 5, and the
    // count is 3 + 2.
    StampMenu::SetStamps(doc.GetStamps());
    StampMenu::Build();
    ASSERT_EQ(StampMenu::GetCount(), 5);
    EXPECT_EQ(menu->GetString(4), "Red");
    EXPECT_EQ(menu->GetString(5), "Big");

    Stamp out("kept", "");
    // Item 3 is built in and item 6 is past the end; both fail and leave the output stamp
    // untouched.
    EXPECT_FALSE(StampMenu::Get(3, out));
    EXPECT_FALSE(StampMenu::Get(6, out));
    EXPECT_EQ(out.GetName(), "kept");

    // The result tells whether the menu was the stamp menu, not whether a stamp ran: item 3
    // returns true and sets nothing.
    EXPECT_TRUE(StampMenu::Do(StampMenu::kMenuID, 3, NodeVector({a})));
    EXPECT_EQ(a->GetString("Colour"), "");
    EXPECT_TRUE(StampMenu::Do(StampMenu::kMenuID, 4, NodeVector({a})));
    EXPECT_EQ(a->GetString("Colour"), "red");
    EXPECT_FALSE(StampMenu::Do(1025, 5, NodeVector({a})));
    EXPECT_EQ(a->GetString("Size"), "0");

    // Building again replaces the stamp items; clearing the stamps takes them out.
    StampMenu::Build();
    EXPECT_EQ(StampMenu::GetCount(), 5);
    // No Build is needed here: clearing the document's stamps updates the menu at once.
    doc.ClearStamps();
    EXPECT_EQ(StampMenu::GetCount(), builtIn);
    EXPECT_TRUE(doc.GetStamps()->empty());
}

TEST_F(Stamps, TheMenuAppliesNothingOnceItsDocumentIsGone) {
    // Held by pointer so that it can be destroyed while the menu still refers to its list.
    auto other = std::make_unique<StampedDocument>();
    other->AddStamp("Red", "$Colour=\"red\"");
    StampMenu::SetStamps(other->GetStamps());
    StampMenu::Build();
    ASSERT_EQ(StampMenu::GetCount(), 4);
    other.reset();
    EXPECT_EQ(StampMenu::GetStamps(), nullptr);
    EXPECT_EQ(StampMenu::GetCount(), 3);
    Stamp out;
    EXPECT_FALSE(StampMenu::Get(4, out));
    EXPECT_TRUE(StampMenu::Do(StampMenu::kMenuID, 4, NodeVector({a})));
    EXPECT_EQ(a->GetString("Colour"), "");
}

TEST_F(Stamps, AStatementNamingAStampAppliesIt) {
    doc.AddStamp("Make it red", "$Colour=\"red\"");
    std::vector<std::string> groups;
    // The first statement is a stamp's name, spaces included; the second runs after it as usual.
    // An unknown name changes nothing.
    Action::Create(&doc, "Make it red;$Size=4")->Apply(a, groups);
    EXPECT_EQ(a->GetString("Colour"), "red");
    EXPECT_EQ(a->GetString("Size"), "4");
    Action::Create(&doc, "No such stamp")->Apply(b, groups);
    EXPECT_EQ(b->GetString("Colour"), "");
}

TEST_F(Stamps, AStampThatAppliesItselfStopsAtTheDeepestNesting) {
    doc.AddStamp("again", "$Size=$Size+1;again");
    Stamp("again", "$Size=$Size+1;again").ApplyTo(a);
    // Each level adds one to Size before naming the stamp again, so from 0 the final value equals
    // the number of levels that ran.
    EXPECT_EQ(a->GetString("Size"), std::to_string(Action::kDeepestEvaluation));
}

TEST(StampText, UnescapeDropsWhiteSpaceAndBackslashes) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a b\tc\rd", "abcd"}, {"\\n\\\\x", "n\\x"}, {"\\ q", "q"}, {"end\\", "end"}, {"", ""},
    };
    // A backslash goes and the character after it stays, so an escaped backslash leaves one. White
    // space is dropped even when escaped, and a backslash at the end simply vanishes.
    Stamp stamp;
    for (const auto& c : cases)
        EXPECT_EQ(stamp.Unescape(c.text), c.expected) << c.text;
}
