#include "document/RuleManager.h"

#include "app/VersionInfo.h"
#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "support/ChangeDoubles.h"
#include "support/TimeEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A document with a rule manager, as the application's documents have one.
struct RulesDoc : HypertextDoc {
    std::unique_ptr<RuleManager> rules = std::make_unique<RuleManager>(this);
    int told = 0;
    RulesDoc() : HypertextDoc(nullptr) {}
    RuleManager* Rules() const override { return rules.get(); }
    void RulesHaveBeenUpdated() override {
        ++told;
        HypertextDoc::RulesHaveBeenUpdated();
    }
};

struct AfterRulesView : HypertextView {
    int afterRules = 0;
    bool IgnoringChanges() override { return false; }
    void RefreshLayout(const Node*) override {}
    void Update(const Node*) override {}
    MapPolicy* GetMapPolicy() override { return nullptr; }
    void TextWindowForNewNote(Node*) override {}
    void UpdateAfterRules(const Node* note) override { afterRules += note == nullptr; }
};

// A note that inherits its rule from its prototype.
struct Instance : Node {
    Node* prototype;
    Instance(const char* name, Node* parent, Node* of)
        : Node(name, parent, parent->YoungestSon(), 0, 0), prototype(of) {}
    const Value* InheritFromPrototype(const Attribute* a) const override {
        return a && a->GetName() == "Rule" ? prototype->Get(a) : nullptr;
    }
};

struct StandIn : Node {
    StandIn(Node* parent) : Node("alias", parent, parent->YoungestSon(), 0, 0) {}
    bool IsAlias() const override { return true; }
};

struct RuleManagerTest : ::testing::Test {
    TimeEnvironment time{"UTC", "en_US"};
    RulesDoc doc;
    Hypertext* model = doc.GetHypertext();
    Node* root = model->Root();
    RuleManager& rules = *doc.rules;
    AfterRulesView view;

    void SetUp() override {
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        model->Attributes()->CreateBasicAttribute("Count", "System", true, Attribute::kNumberType);
        model->Attributes()->CreateBasicAttribute("Rule", "System", true, Attribute::kActionType);
        doc.Views()->Add(&view);
    }
    void TearDown() override { doc.Views()->Remove(&view); }

    Node* Make(const char* name, const char* rule = nullptr, Node* parent = nullptr) {
        parent = parent ? parent : root;
        Node* n = Node::Create(name, parent, parent->YoungestSon(), 0, 0);
        if (rule)
            n->Set("Rule", std::string(rule));
        return n;
    }
    static const char* Counting() { return "$Count = $Count + 1"; }
};

} // namespace

TEST(RuleManagerVersion, TheApplicationIsRecentEnoughForRules) {
    EXPECT_GE(VersionInfo::GetVersion(), Version(2, 4, 0));
}

TEST_F(RuleManagerTest, WithoutRulesAWalkFindsNothingAndNeverFinishes) {
    for (int i = 0; i < 20; ++i)
        Make("plain");
    for (int i = 0; i < 3; ++i) {
        rules.Run();
        EXPECT_EQ(rules.Cursor(), nullptr);
    }
    rules.Run(50);
    EXPECT_EQ(rules.Cursor(), nullptr);
    EXPECT_EQ(doc.told, 0);
}

TEST_F(RuleManagerTest, OneRuleRunsThenTheWalkCompletesThenItRunsAgain) {
    Make("before");
    Node* counted = Make("counted", Counting());
    Make("after");
    rules.Run();
    EXPECT_EQ(counted->GetLong("Count"), 1);
    EXPECT_EQ(rules.Cursor(), counted);
    rules.Run();
    EXPECT_EQ(counted->GetLong("Count"), 1);
    EXPECT_EQ(rules.Cursor(), nullptr);
    EXPECT_EQ(doc.told, 1);
    EXPECT_EQ(view.afterRules, 1);
    rules.Run();
    EXPECT_EQ(counted->GetLong("Count"), 2);
}

TEST_F(RuleManagerTest, ACountedRunStopsWhereTheWalkCompletesAndViewsHearOnceIn15Seconds) {
    Node* a = Make("a", Counting());
    Node* b = Make("b", Counting(), a);
    Node* c = Make("c", Counting());
    Make("broken", "$Count = sum(children)"); // a rule that does not parse never runs
    rules.Run(50);
    for (Node* n : {a, b, c})
        EXPECT_EQ(n->GetLong("Count"), 1) << n->Name();
    EXPECT_EQ(rules.Cursor(), nullptr);
    EXPECT_EQ(doc.told, 1);
    rules.Run(50);
    EXPECT_EQ(a->GetLong("Count"), 2);
    EXPECT_EQ(doc.told, 1); // a second walk within 15 s
    toolbox::Clock::Advance(900);
    rules.Run(2);
    EXPECT_EQ(c->GetLong("Count"), 2);
    EXPECT_EQ(b->GetLong("Count"), 3);
    EXPECT_EQ(rules.Cursor(), b);
    rules.Run(2);
    EXPECT_EQ(c->GetLong("Count"), 3);
    EXPECT_EQ(rules.Cursor(), nullptr);
    EXPECT_EQ(doc.told, 2);
    EXPECT_FALSE(model->AccumulatingChanges());
}

TEST_F(RuleManagerTest, RunAllRunsEveryRuleOnceAndTellsNoView) {
    Node* a = Make("a", Counting());
    Node* b = Make("b", Counting());
    rules.Run();
    rules.RunAll();
    EXPECT_EQ(a->GetLong("Count"), 2);
    EXPECT_EQ(b->GetLong("Count"), 1);
    EXPECT_EQ(rules.Cursor(), nullptr);
    EXPECT_EQ(doc.told, 0);
}

TEST_F(RuleManagerTest, APrototypesRuleRunsOnItAndItsInstancesButNeverOnAliasesOrTheRoot) {
    root->Set("Rule", std::string(Counting()));
    Node* prototype = Make("prototype", Counting());
    Node* first = new Instance("first", root, prototype);
    Node* second = new Instance("second", prototype, prototype);
    Node* alias = new StandIn(root);
    alias->Set("Rule", std::string(Counting()));
    rules.RunAll();
    for (Node* n : {prototype, first, second})
        EXPECT_EQ(n->GetLong("Count"), 1) << n->Name();
    EXPECT_EQ(alias->GetLong("Count"), 0);
    EXPECT_EQ(root->GetLong("Count"), 0);
}

TEST_F(RuleManagerTest, ANoteLeavingTheDocumentEndsTheWalkStandingOnIt) {
    Node* a = Make("a", Counting());
    Node* b = Make("b", Counting());
    rules.Run();
    ASSERT_EQ(rules.Cursor(), a);
    a->Hide(true);
    EXPECT_EQ(rules.Cursor(), nullptr);
    rules.Run();
    EXPECT_EQ(b->GetLong("Count"), 1);
    delete b;
    EXPECT_EQ(rules.Cursor(), nullptr);
    delete a;
}

TEST_F(RuleManagerTest, CleanupLooksTheRuleAttributeUpAgain) {
    // Told apart by their defaults, as the note has no rule of its own.
    Node* note = Make("note");
    Props* props = model->Attributes();
    Attribute* old = props->GetAttribute("Rule");
    old->SetDefault(std::string("$Count = 1"));
    EXPECT_NE(rules.GetRule(note), nullptr); // the attribute is kept from here on
    props->RemoveAttribute(old);
    props->CreateBasicAttribute("Rule", "System", true, Attribute::kActionType)
        ->SetDefault(std::string("$Count = 2"));
    rules.RunFor(note);
    EXPECT_EQ(note->GetLong("Count"), 1);
    rules.Cleanup();
    rules.RunFor(note);
    EXPECT_EQ(note->GetLong("Count"), 2);
    EXPECT_EQ(rules.GetRule(nullptr), nullptr);
}

namespace {

// Counts the notes whose rule a walk asks for.
struct CountingRules : RuleManager {
    using RuleManager::RuleManager;
    mutable int asked = 0;
    Action* GetRule(const Node* note) const override {
        ++asked;
        return RuleManager::GetRule(note);
    }
};

// The document's rules run by a manager that counts what its walks ask.
struct CountedWalks : RuleManagerTest {
    CountingRules* counting = nullptr;
    Node* folder = nullptr;
    Node* plain = nullptr;
    void SetUp() override {
        RuleManagerTest::SetUp();
        auto owned = std::make_unique<CountingRules>(&doc);
        counting = owned.get();
        doc.rules = std::move(owned);
        folder = Make("folder");
        plain = Make("plain", nullptr, folder);
    }
    // One idle call: whether it walked any note.
    bool Walked() {
        counting->asked = 0;
        doc.rules->Run(50);
        return counting->asked > 0;
    }
};

} // namespace

// A walk that found no rule is not walked again while nothing that could give a note a rule
// has changed; any such change brings the next walk, and a rule found runs as before.
TEST_F(CountedWalks, AWalkThatFoundNoRuleWaitsForAChangeThatCouldAddOne) {
    // A note deleted and kept for undo still holds its rule: the document is walked, and
    // the walk meets no rule.
    Node* deleted = Make("deleted");
    deleted->Set("Rule", std::string(Counting()));
    deleted->Hide(true);
    ASSERT_TRUE(Walked());
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"a value", [&] { plain->Set("Count", std::string("2")); }},
        {"a note made", [&] { Make("more"); }},
        {"a note moved", [&] { plain->DoMoveToInternal(root, root->YoungestSon(), 0, 0); }},
        {"an attribute defined",
         [&] {
             model->Attributes()->CreateBasicAttribute("Other", "System", true,
                                                       Attribute::kStringType);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        EXPECT_EQ(Walked(), std::string(c.change) != "nothing");
        EXPECT_FALSE(Walked()); // and not again
    }
    plain->Set("Rule", std::string(Counting()));
    doc.rules->Cleanup();
    EXPECT_TRUE(Walked());
    EXPECT_EQ(plain->GetLong("Count"), 3);
    EXPECT_TRUE(Walked()); // every walk while there is a rule
    EXPECT_EQ(plain->GetLong("Count"), 4);
    delete deleted; // as the undo list would
}

// A document none of whose notes holds a rule, and whose rule attribute has no default, is
// not walked at all, whatever changes; a rule set anywhere brings the walks back, and they
// stop again once no note holds one.
TEST_F(CountedWalks, ADocumentWithoutRuleValuesIsNeverWalked) {
    EXPECT_FALSE(Walked());
    plain->Set("Count", std::string("2"));
    Make("more");
    EXPECT_FALSE(Walked());

    struct Case {
        const char* how;
        std::function<void()> give, take;
    };
    Node* holder = nullptr;
    const Case cases[] = {
        {"a rule of its own", [&] { plain->Set("Rule", std::string(Counting())); },
         [&] { plain->Remove("Rule"); }},
        {"a note made with a rule",
         [&] {
             holder = Make("holder");
             holder->Set("Rule", std::string(Counting()));
         },
         [&] { delete holder; }},
        {"the attribute's default",
         [&] { model->Attributes()->GetAttribute("Rule")->SetDefault(std::string(Counting())); },
         [&] { model->Attributes()->GetAttribute("Rule")->SetDefault(std::string()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.give();
        doc.rules->Cleanup();
        EXPECT_TRUE(Walked());
        EXPECT_TRUE(Walked());
        c.take();
        doc.rules->Cleanup();
        EXPECT_FALSE(Walked());
    }
    EXPECT_GT(plain->GetLong("Count"), 2); // the rules ran
}
