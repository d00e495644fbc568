/*
 * Runs action texts on notes and checks the attribute values they leave behind. The table test
 * builds a new document for each row, so no row sees another's changes; the other tests use the
 * notes of the language fixture directly. RuleNote serves the cases where a statement destroys
 * what is running, either by replacing the action being applied or by deleting the note it runs
 * on. In both cases the remaining statements must not run.
 */
#include "LanguageFixture.h"

#include <gtest/gtest.h>

namespace {

// A note whose "Rule" value holds the action it runs, as action-typed values do: setting the
// value replaces the action. Setting "Doomed" deletes the note with its action.
struct RuleNote : Node {
    Hypertext* model;
    // The note owns its action, so replacing the action or deleting the note destroys it, even in
    // the middle of Apply.
    std::unique_ptr<Action> rule;
    RuleNote(Hypertext* h, Node* parent)
        : Node("ruled", parent, parent->YoungestSon(), 0, 0), model(h) {}
    void Set(const std::string& name, const std::string& text) override {
        if (name == "Doomed") {
            // Nothing of the note may be touched after this, hence the immediate return. It also
            // means that a RuleNote must be made with new.
            delete this;
            return;
        }
        Node::Set(name, text);
        // The assignment frees the previous action, which may be the very one whose statement
        // called this Set.
        if (name == "Rule")
            rule = Action::Create(model, text);
    }
    using Node::Set;
    // Nothing follows Apply here because the note may no longer exist when it returns. The groups
    // are a local variable, so they outlive both the note and its action.
    void RunRule() {
        std::vector<std::string> groups;
        rule->Apply(this, groups);
    }
};

// A fresh document for each case of a table.
struct FreshDocument : LanguageTest {
    // GoogleTest does not run this object as a test, so the constructor and destructor make the
    // SetUp and TearDown calls themselves.
    FreshDocument() { SetUp(); }
    ~FreshDocument() override { TearDown(); }
    // TestBody is pure virtual in testing::Test and has to be defined before the struct can be
    // created by hand.
    void TestBody() override {}
};

} // namespace

TEST(AgentAction, SetsAttributeValues) {
    // The notes are given as pointers to members because each row's document does not exist yet;
    // they are resolved against it in the loop. As an example, Chapter's Count is 4, so adding 1
    // leaves 5. When the target is the parent, the operator reads the parent's Count of 3 and
    // stores 4.
    const struct {
        const char* action;
        Node* FreshDocument::*note;
        Node* FreshDocument::*check;
        const char* attribute;
        const char* value;
    } cases[] = {
        {"$Status=done;$Badge=star", &FreshDocument::chapter, &FreshDocument::chapter, "Badge",
         "star"},
        {"$Status=done;$Badge=star", &FreshDocument::chapter, &FreshDocument::chapter, "Status",
         "done"},
        {"if($Done){$Badge=warm} else {$Badge=cold}", &FreshDocument::chapter,
         &FreshDocument::chapter, "Badge", "cold"},
        {"if($Done){$Badge=warm} else {$Badge=cold}", &FreshDocument::preface,
         &FreshDocument::preface, "Badge", "warm"},
        {"if($Done){$Badge=warm}", &FreshDocument::chapter, &FreshDocument::chapter, "Badge",
         "none"},
        {"if($Done){$Badge=warm} otherwise {$Badge=blue}", &FreshDocument::chapter,
         &FreshDocument::chapter, "Badge", "none"},
        {"if(!$Done){$Badge=a;$Status=b}", &FreshDocument::chapter, &FreshDocument::chapter,
         "Status", "b"},
        {"$Status|=x", &FreshDocument::preface, &FreshDocument::preface, "Status", "x"},
        {"$Status|=x", &FreshDocument::chapter, &FreshDocument::chapter, "Status", "open"},
        {"$Badge&=star", &FreshDocument::preface, &FreshDocument::preface, "Badge", "star"},
        {"$Badge&=star", &FreshDocument::chapter, &FreshDocument::chapter, "Badge", "none"},
        {"$Count = $Count + 1", &FreshDocument::chapter, &FreshDocument::chapter, "Count", "5"},
        // An operator is evaluated for the target, a parenthesis for the note the action runs on.
        {"$Count(parent) = $Count + 1", &FreshDocument::chapter, &FreshDocument::projects, "Count",
         "4"},
        {"$Status(parent) = $Name + \"\"", &FreshDocument::chapter, &FreshDocument::projects,
         "Status", "Projects"},
        {"$Status(parent) = ($Name)", &FreshDocument::chapter, &FreshDocument::projects, "Status",
         "Chapter 12"},
        {"$Status(parent) = $Name", &FreshDocument::chapter, &FreshDocument::projects, "Status",
         "Chapter 12"},
        {"$Status(nosuch) = x", &FreshDocument::chapter, &FreshDocument::chapter, "Status", "open"},
        {"$Status=\"Hi $Name\"", &FreshDocument::chapter, &FreshDocument::chapter, "Status",
         "Hi $Name"},
        {"$Status=Count", &FreshDocument::chapter, &FreshDocument::chapter, "Status", "4"},
        {"$Badge =", &FreshDocument::preface, &FreshDocument::preface, "Badge", "none"},
        {"$Badge = $1", &FreshDocument::chapter, &FreshDocument::chapter, "Badge", "$1"},
        {"$Badge = Status(parent)", &FreshDocument::chapter, &FreshDocument::chapter, "Badge",
         "active"},
        {"$Badge = Name(^Chapter)", &FreshDocument::chapter, &FreshDocument::chapter, "Badge",
         "true"},
        {"$Badge = Nosuch(x)", &FreshDocument::chapter, &FreshDocument::chapter, "Badge", "Nosuch"},
        {"$Tags = \"+blue\"", &FreshDocument::chapter, &FreshDocument::chapter, "Tags",
         "red;green;blue"},
        {"$Count = $Due - $Begun", &FreshDocument::chapter, &FreshDocument::chapter, "Count", "10"},
        {"$WordCount = 5", &FreshDocument::chapter, &FreshDocument::chapter, "WordCount", "0"},
        {"$Done = !$Done", &FreshDocument::chapter, &FreshDocument::chapter, "Done", "true"},
    };
    for (const auto& c : cases) {
        FreshDocument d;
        d.Run(d.*c.note, c.action);
        EXPECT_EQ((d.*c.check)->GetString(c.attribute), c.value) << c.action;
    }
}

TEST_F(LanguageTest, DateReferencesAreStoredInTheShortForm) {
    // The right side is a bare reference to a date, not an operator, and what Due receives is the
    // short text form of 10 March 2024.
    Run(chapter, "$Due = $Begun");
    EXPECT_EQ(chapter->GetString("Due"), At(2024, 3, 10).AsShortString());
}

TEST_F(LanguageTest, CapturedGroupsReachTheAssignments) {
    // Group 0 is the whole match and group 1 is "12", which replaces $1. In the table above, the
    // same action without groups stores the text $1 itself.
    std::vector<std::string> groups{"Chapter 12", "12"};
    Action::Create(model, "$Badge = $1")->Apply(chapter, groups);
    EXPECT_EQ(chapter->GetString("Badge"), "12");
}

TEST_F(LanguageTest, AStatementThatReplacesItsOwnActionEndsIt) {
    auto* note = new RuleNote(model, projects);
    // The first statement sets Badge to one. The second replaces the rule and so destroys the
    // action being applied, and the run has to stop before Status is set.
    note->Set("Rule", "$Badge=one;$Rule=\"$Badge=two\";$Status=after");
    note->RunRule();
    EXPECT_EQ(note->GetString("Badge"), "one");
    EXPECT_EQ(note->GetString("Status"), "");
    // The replacement is the action that runs next.
    note->RunRule();
    EXPECT_EQ(note->GetString("Badge"), "two");
}

TEST_F(LanguageTest, AStatementThatDeletesItsOwnNoteEndsTheAction) {
    model->Attributes()->CreateBasicAttribute("Doomed", "User", true, Attribute::kStringType);
    auto* note = new RuleNote(model, projects);
    // The second statement names the parent of a note that the first has just deleted, so going on
    // would read freed memory.
    note->Set("Rule", "$Doomed=yes;$Status(parent)=reached");
    note->RunRule();
    // The pointer `note` is dangling by now, so the checks go through its parent. Two children
    // remain, and the Status still reading active shows that the second statement did not run.
    EXPECT_EQ(projects->ChildCount(), 2);
    EXPECT_EQ(projects->GetString("Status"), "active");
}
