#include "hypertext/AgentManager.h"

#include "language/Agent.h"

#include "model/NodeVector.h"
#include "support/ModelFixture.h"
#include "support/TimeEnvironment.h"

#include <unordered_set>
#include <vector>

namespace {

// A note that records each call of its share of agent work.
struct WorkNote : Node {
    std::vector<Node*>* log;
    bool alias = false;
    bool hiddenFlag = false;
    bool reportsChange = false;
    int stepsLeft = 0; // further steps after this one before its work is done
    int steps = 1;
    UInt32 ticksPerCall = 0;
    int forced = 0;
    std::size_t changedSeen = 0;

    WorkNote(const char* name, Node* parent, std::vector<Node*>* calls)
        : Node(name, parent, parent->YoungestSon(), 0, 0), log(calls) {}
    int Do(NodeVector& changed, bool force) override {
        log->push_back(this);
        forced += force;
        changedSeen = changed.GetList().size();
        toolbox::Clock::Advance(ticksPerCall);
        if (stepsLeft == 0)
            stepsLeft = steps;
        --stepsLeft;
        return reportsChange;
    }
    bool HasBeenDone() const override { return stepsLeft == 0; }
    bool IsAlias() const override { return alias; }
    bool IsHidden() const override { return hiddenFlag || Node::IsHidden(); }
};

// The root is a plain note, so the log shows a pass from its first note on.
struct AgentManagerTest : ModelTest {
    TimeEnvironment time{"UTC", "en_US"};
    std::vector<Node*> calls;
    AgentManager* manager = new AgentManager;

    void SetUp() override {
        ModelTest::SetUp();
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        doc.SetAgentManager(manager);
    }

    WorkNote* Work(const char* name, Node* parent = nullptr) {
        return new WorkNote(name, parent ? parent : root, &calls);
    }
};

} // namespace

TEST_F(AgentManagerTest, APassVisitsTheRootThenEveryNoteThatTakesPartAndStopsThere) {
    WorkNote* a = Work("a");
    WorkNote* alias = Work("alias", a);
    alias->alias = true;
    WorkNote* hidden = Work("hidden", a);
    hidden->hiddenFlag = true;
    WorkNote* b = Work("b", a);
    WorkNote* c = Work("c");
    manager->Update(&doc, false);
    EXPECT_EQ(calls, (std::vector<Node*>{a, b, c}));
    EXPECT_EQ(manager->Cursor(), root);
    EXPECT_EQ(a->forced, 0);
    // Every note, aliases and hidden ones too, forced, and the cursor stays.
    calls.clear();
    manager->UpdateAll(&doc);
    EXPECT_EQ(calls, (std::vector<Node*>{a, alias, hidden, b, c}));
    EXPECT_EQ(c->forced, 1);
    EXPECT_EQ(manager->Cursor(), root);
    // With `all`, the same.
    calls.clear();
    manager->Update(&doc, true);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(AgentManagerTest, ACallEndsOnceMoreThanFiveTicksHavePassed) {
    std::vector<WorkNote*> notes;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        notes.push_back(Work(name));
        notes.back()->ticksPerCall = 3;
    }
    notes[1]->steps = 3; // its work takes three steps, and keeps the cursor meanwhile
    manager->Update(&doc, false);
    EXPECT_EQ(calls, (std::vector<Node*>{notes[0], notes[1]}));
    EXPECT_EQ(manager->Cursor(), notes[1]);
    manager->Update(&doc, false);
    manager->Update(&doc, false);
    EXPECT_EQ(calls,
              (std::vector<Node*>{notes[0], notes[1], notes[1], notes[1], notes[2], notes[3]}));
    // The last note, then the walk is back at the root and the call ends early.
    manager->Update(&doc, false);
    EXPECT_EQ(calls.back(), notes[4]);
    EXPECT_EQ(manager->Cursor(), root);
    // A step that overruns the slice ends the call.
    notes[0]->ticksPerCall = 100;
    calls.clear();
    manager->Update(&doc, false); // the root, then the first note
    EXPECT_EQ(calls, (std::vector<Node*>{notes[0]}));
}

TEST_F(AgentManagerTest, ANoteThatChangedIsReportedWithFlagTwo) {
    WorkNote* quiet = Work("quiet");
    WorkNote* busy = Work("busy");
    busy->reportsChange = true;
    {
        StChanges batch(model);
        manager->Update(&doc, false);
        std::unordered_set<const Node*> changed;
        model->Changes()->AddChangedNodesTo(changed);
        EXPECT_TRUE(changed.count(busy));
        EXPECT_FALSE(changed.count(quiet));
    }
    EXPECT_TRUE(view.flags[busy] & Node::kChangeChildren);
}

TEST_F(AgentManagerTest, TheNotesChangedSinceTheLastUpdateReachEveryNote) {
    struct ChangingDoc : TestDoc {
        std::vector<Node*> changed;
        NodeVector ChangedNotes() const override { return NodeVector(changed); }
    } other;
    other.SetAgentManager(new AgentManager);
    std::vector<Node*> log;
    WorkNote* a = new WorkNote("a", other.GetHypertext()->Root(), &log);
    other.changed = {a, a, a};
    other.GetAgentManager()->Update(&other, false);
    EXPECT_EQ(a->changedSeen, 3u);
    a->changedSeen = 0;
    other.GetAgentManager()->UpdateAll(&other);
    EXPECT_EQ(a->changedSeen, 3u);
    // A plain document has none.
    EXPECT_TRUE(doc.ChangedNotes().empty());
}

TEST_F(AgentManagerTest, TheSwitchesStopAllWorkAndGuardsRestoreWhatTheyFound) {
    Work("a");
    ASSERT_TRUE(model->AgentsAreEnabled());
    {
        StDisableAgents outer;
        EXPECT_FALSE(model->AgentsAreEnabled());
        {
            StDisableAgents inner;
            manager->Update(&doc, false);
            manager->UpdateAll(&doc);
        }
        EXPECT_FALSE(model->AgentsAreEnabled());
        manager->Update(&doc, true);
    }
    EXPECT_TRUE(model->AgentsAreEnabled());
    EXPECT_TRUE(calls.empty());
    model->EnableAgents(false);
    { StDisableAgents guard; }
    EXPECT_FALSE(model->AgentsAreEnabled());
    model->EnableAgents(true);

    // A disabled manager does nothing while another document's keeps working.
    TestDoc other;
    other.SetAgentManager(new AgentManager);
    std::vector<Node*> log;
    WorkNote* elsewhere = new WorkNote("elsewhere", other.GetHypertext()->Root(), &log);
    manager->Enable(false);
    EXPECT_FALSE(manager->IsEnabled());
    manager->Update(&doc, false);
    manager->UpdateAll(&doc);
    other.GetAgentManager()->Update(&other, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log, (std::vector<Node*>{elsewhere}));
}

TEST_F(AgentManagerTest, ANoteLeavingTheDocumentTakesTheCursorOnToTheNext) {
    WorkNote* a = Work("a");
    WorkNote* b = Work("b");
    WorkNote* c = Work("c");
    Node* d = Make("d", root);
    a->ticksPerCall = 6;
    b->ticksPerCall = 6;
    manager->Update(&doc, false);
    ASSERT_EQ(manager->Cursor(), b);
    b->Hide(true); // as deleting does
    EXPECT_EQ(manager->Cursor(), c);
    delete c;
    EXPECT_EQ(manager->Cursor(), d);
    delete d; // after the last note the cursor goes back to the root
    EXPECT_EQ(manager->Cursor(), root);
    manager->Reset();
    EXPECT_EQ(manager->Cursor(), nullptr);
    // The whole tree going takes the cursor off whatever note it stands on.
    WorkNote* e = Work("e");
    manager->Update(&doc, false);
    ASSERT_EQ(manager->Cursor(), e);
    manager->Deleting(root);
    EXPECT_EQ(manager->Cursor(), nullptr);
    delete b;
}

TEST_F(AgentManagerTest, ADocumentStartsWithAManagerThatCallsNoNote) {
    TestDoc plain;
    std::vector<Node*> log;
    new WorkNote("a", plain.GetHypertext()->Root(), &log);
    AgentManager* null = plain.GetAgentManager();
    ASSERT_NE(null, nullptr);
    null->Update(&plain, false);
    null->Update(&plain, true);
    EXPECT_TRUE(log.empty());

    // Replacing the manager deletes the old one, unless it is the same.
    struct Counted : AgentManager {
        int* gone;
        explicit Counted(int* g) : gone(g) {}
        ~Counted() override { ++*gone; }
    };
    int gone = 0;
    auto* first = new Counted(&gone);
    plain.SetAgentManager(first);
    plain.SetAgentManager(first);
    EXPECT_EQ(gone, 0);
    plain.SetAgentManager(new AgentManager);
    EXPECT_EQ(gone, 1);
}

TEST_F(AgentManagerTest, AnAgentReachedByTheCursorGathersItsNotesInIdleTime) {
    Props* props = model->Attributes();
    props->CreateBasicAttribute("AgentQuery", "System", true, Attribute::kStringType);
    props->CreateBasicAttribute("AgentPriority", "System", true, Attribute::kNumberType);
    Make("a", root);
    Node* b = Make("b", root);
    Agent* agent = Agent::Create("agent", root, root->YoungestSon(), 0, 0, true);
    agent->Set("AgentQuery", std::string("$Name == \"b\""));
    {
        StChanges batch(model);
        manager->Update(&doc, false);
    }
    ASSERT_EQ(agent->ChildCount(), 1);
    EXPECT_TRUE(agent->Son()->IsAliasFor(b));
    EXPECT_TRUE(view.flags[agent] & Node::kChangeChildren);
    // The alias it made is no note the cursor stops at, and a forced update keeps it.
    manager->UpdateAll(&doc);
    EXPECT_EQ(agent->ChildCount(), 1);
}
