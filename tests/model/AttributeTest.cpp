/*
 * Exercises attributes from naming and default values through to storage in notes, numbering,
 * dating and sorting. Most cases build attributes under the two categories of the fixture, then
 * write through a note and read back in two ways: Get falls back to the attribute's default, while
 * ImmediateValue is null when the note holds nothing of its own. Attributes built on the stack
 * with a category as parent are unhooked before they go out of scope, whereas those made through
 * Props are never deleted here.
 */
#include "model/BasicAttribute.h"
#include "model/Props.h"
#include "model/StringValue.h"
#include "model/Value.h"
#include "support/HeldValue.h"
#include "support/TestDocument.h"
#include "toolbox/framework/LException.h"

#include <gtest/gtest.h>

namespace {

// Member order matters: props refers into document, and both categories are created through props,
// so each initialiser needs the ones above it.
struct AttributeTest : ::testing::Test {
    TestDocument document;
    Props& props = *document.Attributes();
    Attribute* system = props.CreateBasicAttribute("System", props.Root(), false, 0);
    Attribute* user = props.CreateBasicAttribute("User", props.Root(), false, 0);

    // The cast is unchecked, so it relies on CreateBasicAttribute building a BasicAttribute.
    // Without a parent the attribute lands under user.
    BasicAttribute* Make(const std::string& name, int type, Attribute* parent = nullptr) {
        return static_cast<BasicAttribute*>(
            props.CreateBasicAttribute(name, parent ? parent : user, true, type));
    }
};

// Counts its requests.
struct CountingAttribute : CachedAttribute {
    using CachedAttribute::CachedAttribute;
    // Mutable because DoGetValue is const. Starting at 40 with a pre-increment makes the first
    // request answer 41, and a reused answer would show as a repeated number.
    mutable SInt32 requests = 40;
    SInt32 DoGetValue(const Node*) const override { return ++requests; }
};

} // namespace

// Spaces, tabs and line ends are dropped, while other characters outside letters, digits and
// underscore become one underscore each, counted per character and not per byte: the three bytes
// of the euro sign give a single one. Its literal is split before the 5 because a hex escape would
// otherwise swallow that digit.
TEST(Attribute, NormalisesItsName) {
    struct Case {
        std::string given, name;
    } cases[] = {
        {"My attr-1", "Myattr_1"},
        {" tab\tand\nline ", "tabandline"},
        {"caf\xC3\xA9", "caf_"}, // one underscore for the accented letter
        {"\xE2\x82\xAC"
         "5",
         "_5"},
        {"a.b/c$", "a_b_c_"},
        {"", ""},
    };
    for (const auto& c : cases) {
        BasicAttribute a(c.given, nullptr, true, 0);
        EXPECT_EQ(a.GetName(), c.name) << c.given;
        // SetName must normalise like the constructor. The added space vanishes, so "x a.b/c$"
        // becomes "xa_b_c_", and the empty case becomes plain "x".
        a.SetName("x " + c.given);
        EXPECT_EQ(a.GetName(), "x" + c.name) << c.given;
    }
    EXPECT_FALSE(Attribute::IsValidAttributeName(""));
    EXPECT_TRUE(Attribute::IsValidAttributeName("_"));
}

// The comparisons are between pointers: an attribute with no default set must hand out the shared
// value object itself, not an equal one. All the text-like types share the null string.
TEST(Attribute, DefaultFollowsTheType) {
    struct Case {
        int type;
        const Value* shared;
    } cases[] = {
        {Value::kBoolean, Value::False},
        {Value::kDate, Value::Never},
        {Value::kNumber, Value::Zero},
        {Value::kString, Value::NullStringValue},
        {Value::kColor, Value::NullStringValue},
        {Value::kFile, Value::NullStringValue},
        {Value::kAction, Value::NullStringValue},
        {Value::kSet, Value::NullStringValue},
    };
    for (const auto& c : cases) {
        BasicAttribute a("A", nullptr, true, c.type);
        EXPECT_EQ(a.GetTheDefaultValue(), c.shared) << c.type;
        EXPECT_EQ(a.GetDefaultValue(nullptr), c.shared) << c.type;
    }
    BasicAttribute flag("Flag", nullptr, true, Value::kBoolean);
    flag.SetDefaultBoolean(true);
    EXPECT_EQ(flag.GetDefaultValueAsString(), "true");
    // Text is converted to the attribute's type on the way in, so "0" ends as the shared False
    // object and not as a string.
    flag.SetDefault(std::string("0"));
    EXPECT_EQ(flag.GetTheDefaultValue(), Value::False);

    BasicAttribute file("Template", nullptr, true, Value::kFile);
    file.SetDefault(std::string("Disk:Quillfern.app:Contents:MacOS:templates:plain"));
    EXPECT_EQ(file.GetDefaultValueAsString(), ""); // inside the application: refused
    file.SetDefault(std::string("Disk:Users:me:plain"));
    EXPECT_EQ(file.GetDefaultValueAsString(), "Disk:Users:me:plain");
}

TEST_F(AttributeTest, KnowsCategoriesAndUserAttributes) {
    Attribute* mine = Make("Priority", 0);
    Attribute* builtIn = Make("Width", 2, system);
    // Deep sits two levels below user, so the answer has to come from walking up the parents and
    // not from looking at the nearest one.
    Attribute* nested = Make("Deep", 0, Make("Group", 0, user));
    EXPECT_TRUE(user->IsAttributeCategory());
    EXPECT_FALSE(mine->IsAttributeCategory());
    EXPECT_TRUE(mine->IsUserAttribute());
    EXPECT_TRUE(nested->IsUserAttribute());
    EXPECT_FALSE(builtIn->IsUserAttribute());
    EXPECT_FALSE(props.Root()->IsUserAttribute());
    // The walk stops at an attribute that is not valid.
    Attribute* stray = props.CreateBasicAttribute("Stray", "NoSuchCategory", true, 0);
    EXPECT_FALSE(stray->IsUserAttribute());
}

TEST_F(AttributeTest, StoresValuesInTheNoteAndFallsBackToTheDefault) {
    Node* note = document.NewNote();
    BasicAttribute* score = Make("Score", Value::kNumber);
    // The number given here is what the document must report for the note once the value is set.
    score->Changes(512);
    score->SetDefault(Value::ForInt(3));
    EXPECT_EQ(note->Get(score)->AsLong(), 3);
    // Reading the default must not store it in the note.
    EXPECT_EQ(score->ImmediateValue(note), nullptr);

    // Emptied so that the report found below can only come from the Set that follows.
    document.reports.clear();
    note->Set(score, Value::ForInt(8));
    EXPECT_EQ(score->ImmediateValue(note)->AsLong(), 8);
    EXPECT_EQ(note->Get("Score")->AsLong(), 8);
    EXPECT_TRUE(document.Reported(note, 512));
    note->Set(score, Value::ForInt(9)); // the replaced value is released
    note->Remove(score);
    EXPECT_EQ(note->Get(score)->AsLong(), 3);

    // A counted value handed back as its own copy gives up the reference it replaces, so
    // the date is freed with the note (the leak checker would say otherwise).
    BasicAttribute* due = Make("Due", Value::kDate);
    // The date lies above 2147483647, so it also shows that dates are not cut to 32 signed bits.
    note->Set(due, Value::ForDate(SInt64(3000000000)));
    note->Set(due, note->Get(due)->Clone());
    EXPECT_EQ(note->Get(due)->AsDate(), 3000000000);
}

// Both forms of Set, with a value object and with a string, are ignored without an exception, and
// the note goes on answering the empty default.
TEST_F(AttributeTest, ReadOnlyAttributesLeaveTheNoteUnchanged) {
    Node* note = document.NewNote();
    ReadOnlyAttribute fixed("Fixed", user, false, Value::kString);
    note->Set(&fixed, StringValue::CreateFor("changed"));
    note->Set(&fixed, std::string("changed too"));
    EXPECT_EQ(fixed.ImmediateValue(note), nullptr);
    EXPECT_EQ(note->Get(&fixed)->AsString(), "");
    // The attribute lives on the stack but was given user as its parent, and user outlives it, so
    // it has to leave the tree before it is destroyed.
    fixed.Unhook();
}

TEST_F(AttributeTest, CachedAttributesComputeEveryRequestAfresh) {
    Node* note = document.NewNote();
    CountingAttribute count("Count", user, false, Value::kNumber);
    const Value* first = note->Get(&count);
    EXPECT_EQ(first->AsLong(), 41);
    // A remembered result would answer 41 again.
    EXPECT_EQ(note->Get(&count)->AsLong(), 42);
    count.Changed();
    EXPECT_EQ(count.ImmediateValue(note), nullptr);
    count.Unhook();
}

// The default doubles as the counter: a new note gets the default plus one, and that number
// becomes the new default. From 4, the note gets 5 and the default moves to 5.
TEST_F(AttributeTest, SequentialNumbersNumberNewNotes) {
    BasicAttribute* number = Make("Number", Value::kNumber);
    number->BeSequential(true);
    number->SetDefault(Value::ForInt(4));
    Node* fresh = document.NewNote();
    props.NewlyCreated(fresh);
    EXPECT_EQ(fresh->GetLong("Number"), 5);
    EXPECT_EQ(number->GetTheDefaultValue()->AsLong(), 5);

    number->SetDefault(Value::ForInt(4));
    Node* numbered = document.NewNote();
    numbered->Set(number, Value::ForInt(9));
    // A note that already has a number keeps it, and the counter does not advance.
    number->InitializeSequentialValue(numbered);
    EXPECT_EQ(numbered->GetLong("Number"), 9);
    EXPECT_EQ(number->GetTheDefaultValue()->AsLong(), 4);

    // Numbering a whole document runs through its notes in tree order.
    number->SetDefault(Value::ForInt(0));
    // With the counter at 0, the walk meets fresh (5, kept), then its child (0 + 1 = 1), then
    // numbered (9, kept). Had fresh moved the counter, the child would have got 6.
    Node* child = Node::Create(&document);
    fresh->AddSon(child);
    number->Initialize(&document);
    EXPECT_EQ(fresh->GetLong("Number"), 5); // above the counter: kept, and the counter stays
    EXPECT_EQ(child->GetLong("Number"), 1);
    EXPECT_EQ(numbered->GetLong("Number"), 9);
    Attribute* plain = Make("Plain", Value::kNumber);
    plain->Initialize(&document); // not sequential: nothing
    EXPECT_EQ(plain->ImmediateValue(child), nullptr);
    // A null document is accepted here and does nothing.
    plain->Initialize(nullptr);
}

TEST_F(AttributeTest, DatedDefaultsGiveNewNotesTheirOwnDate) {
    BasicAttribute* due = Make("Due", Value::kDate);
    Node* undated = document.NewNote();
    props.NewlyCreated(undated);
    EXPECT_EQ(due->ImmediateValue(undated), nullptr); // never gives no value of its own

    due->SetDefault(Value::ForDate(SInt64(3000000000)));
    Node* dated = document.NewNote();
    props.NewlyCreated(dated);
    ASSERT_NE(due->ImmediateValue(dated), nullptr);
    EXPECT_EQ(due->ImmediateValue(dated)->AsDate(), 3000000000);
    // Equal date but another object: the note owns a value of its own and does not share the
    // default's.
    EXPECT_NE(due->ImmediateValue(dated), due->GetTheDefaultValue());

    // Caught by hand because the error code has to be checked as well as the type of the
    // exception.
    try {
        due->NewlyCreated(nullptr);
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}

TEST(AttributeNameComparator, OrdersByNameWithMissingOnesLast) {
    BasicAttribute a("Alpha", nullptr, true, 0), b("beta", nullptr, true, 0),
        c("Beta", nullptr, true, 0);
    AttributeNameComparator byName;
    EXPECT_TRUE(byName(&a, &b));
    EXPECT_TRUE(byName(&c, &b)); // upper case first
    // Sorting needs a strict order, so no attribute may come before itself.
    EXPECT_FALSE(byName(&b, &b));
    // Compare takes pointers to the array's elements, hence the address of each pointer. A null
    // element counts as greater than any name, giving 1 on the left and -1 on the right.
    const Attribute *pa = &a, *pb = &b, *none = nullptr;
    EXPECT_EQ(byName.Compare(&pa, &pb, 0, 0), -1);
    EXPECT_EQ(byName.Compare(&pb, &pa, 0, 0), 1);
    EXPECT_EQ(byName.Compare(&pa, &pa, 0, 0), 0);
    EXPECT_EQ(byName.Compare(&none, &pa, 0, 0), 1);
    EXPECT_EQ(byName.Compare(&pa, &none, 0, 0), -1);
}
