#include "support/AgentFixture.h"

#include "document/CMultipleUndoer.h"
#include "language/Lynx.h"
#include "model/AliasNode.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <functional>
#include <map>

TEST_F(AgentTest, MakesAnAgentNoteAndRefusesANullParent) {
    Agent* agent = MakeAgent("");
    EXPECT_TRUE(agent->IsAgent());
    EXPECT_EQ(agent->XMLKind(), "agent");
    EXPECT_TRUE(agent->GetBoolean("Agent"));
    EXPECT_EQ(agent->GetWidth(), 3.0);
    EXPECT_EQ(agent->GetHeight(), 3.0);
    EXPECT_FALSE(agent->CanReceiveChildren());
    EXPECT_TRUE(agent->HasBeenDone());
    try {
        Agent::Create("x", nullptr, nullptr, 0, 0, true);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}

// How "AgentPriority" spaces the passes: the reads of the notes' "Status" per call show
// which calls examined notes. Slow notes spend 7 ticks each read, ending the slice. Every
// call answers true: skipped calls do, and so does every pass that meets a match.
TEST_F(AgentTest, PriorityDecidesWhichCallsRunAPass) {
    struct Case {
        const char* what;
        long priority;
        int slowNotes;
        bool force;
        std::vector<int> readsPerCall;
    };
    const Case cases[] = {
        {"never runs", -1, 0, false, {0, 0, 0}},
        {"never runs, even forced", -1, 0, true, {0, 0}},
        {"priority 0 runs every call", 0, 0, false, {1, 1, 1}},
        {"priority 1 runs every call", 1, 0, false, {1, 1, 1}},
        {"priority 3 runs on calls 1, 4, 7", 3, 0, false, {1, 0, 0, 1, 0, 0, 1}},
        // One slow note a slice: the pass goes on once the count is reached, on every call
        // until it ends, and the next pass starts on the call after.
        {"a pass longer than a slice", 3, 3, false, {1, 0, 0, 1, 1, 1, 0}},
        {"a forced call finishes a pass", 5, 3, true, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* folder = Make("folder");
        Agent* agent = MakeAgent("$Status == \"x\"", c.priority, folder);
        std::vector<CountingNote*> notes;
        for (int i = 0; i < std::max(1, c.slowNotes); ++i) {
            notes.push_back(new CountingNote("n", folder));
            notes.back()->Set("Status", std::string("x"));
            notes.back()->ticksPerRead = c.slowNotes ? 7 : 0;
        }
        std::vector<int> reads;
        int seen = 0;
        for (std::size_t call = 0; call < c.readsPerCall.size(); ++call) {
            EXPECT_TRUE(Run(agent, c.force)) << "call " << call + 1;
            int total = 0;
            for (CountingNote* n : notes)
                total += n->reads;
            reads.push_back(total - seen);
            seen = total;
        }
        EXPECT_EQ(reads, c.readsPerCall);
        // Every pass that ran also ended, slow last note or not.
        EXPECT_EQ(agent->ChildCount(), c.priority < 0 ? 0 : int(notes.size()));
        delete folder;
    }
}

TEST_F(AgentTest, APassKeepsMembersInPlaceAndChangesOnlyTheDifference) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    // Arranging would move every alias; this pass is about which ones stay.
    agent->Set("CleanupAction", std::string("none"));
    Node* a = MakeWith("a", "x");
    Node* b = MakeWith("b", "x");
    Node* c = MakeWith("c", "no");
    Node* d = MakeWith("d", "no");
    ASSERT_TRUE(Run(agent));
    EXPECT_EQ(agent->Members(), (NodeSet{{a, b}}));
    Node* aliasOfA = AliasOf(agent, a);
    ASSERT_NE(aliasOfA, nullptr);
    aliasOfA->SetPosition(4, 5);

    b->Set("Status", std::string("no"));
    c->Set("Status", std::string("x"));
    d->Set("Status", std::string("x"));
    ASSERT_TRUE(Run(agent));
    EXPECT_EQ(AliasOf(agent, a), aliasOfA);
    double x, y;
    aliasOfA->GetPosition(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(AliasOf(agent, b), nullptr);
    EXPECT_EQ(agent->Members(), (NodeSet{{a, c, d}}));
    EXPECT_TRUE(agent->Doomed().empty());
    // The new aliases follow one another in the order of the pass.
    Node *first = std::min(c, d), *second = std::max(c, d);
    ASSERT_NE(AliasOf(agent, first), nullptr);
    EXPECT_EQ(AliasOf(agent, first)->Brother(), AliasOf(agent, second));

    // Nothing new: every child stays as it is.
    const std::vector<Node*> before = Gathered(agent);
    Run(agent);
    EXPECT_EQ(Gathered(agent), before);
}

TEST_F(AgentTest, PassesOverManyNotesKeepOneAliasForEachMatchAndNoneForTheRest) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    agent->Set("CleanupAction", std::string("none"));
    std::vector<Node*> notes;
    for (int i = 0; i < 300; ++i)
        notes.push_back(MakeWith("n", "no"));
    // Which notes match in each pass: some, others overlapping them, none, every one.
    const std::vector<std::function<bool(int)>> passes = {
        [](int i) { return i % 3 == 0; }, [](int i) { return i % 2 == 0; },
        [](int) { return false; }, [](int) { return true; }};
    std::map<Node*, Node*> aliases; // the alias each member had after the pass before
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        SCOPED_TRACE(pass);
        NodeSet expected;
        for (int i = 0; i < int(notes.size()); ++i) {
            notes[i]->Set("Status", std::string(passes[pass](i) ? "x" : "no"));
            if (passes[pass](i))
                expected.insert(notes[i]);
        }
        Run(agent);
        EXPECT_EQ(agent->Members(), expected);
        ASSERT_EQ(agent->ChildCount(), int(expected.size()));
        std::map<Node*, Node*> now;
        std::vector<Node*> made; // the originals of the new aliases, in child order
        for (Node* child = agent->Son(); child; child = child->Brother()) {
            EXPECT_TRUE(expected.contains(child->Original()));
            EXPECT_TRUE(now.emplace(child->Original(), child).second) << "two aliases of one note";
            if (!aliases.contains(child->Original()))
                made.push_back(child->Original());
        }
        // Made in the order of the originals' addresses, however many there are.
        EXPECT_TRUE(std::is_sorted(made.begin(), made.end(), std::less<Node*>()));
        // A note that still matches keeps the alias it had.
        for (const auto& [original, alias] : aliases)
            if (expected.contains(original)) {
                EXPECT_EQ(now[original], alias);
            }
        aliases = now;
    }
}

TEST_F(AgentTest, AnAliasTheUserDeletedIsNotMadeAgainWhileItsNoteMatches) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    Node* a = MakeWith("a", "x");
    Run(agent);
    Node* deleted = AliasOf(agent, a);
    deleted->Hide(true); // as a delete action does, keeping the note for undo
    Run(agent);
    EXPECT_EQ(agent->ChildCount(), 0);
    EXPECT_TRUE(agent->Members().contains(a));

    a->Set("Status", std::string("no"));
    Run(agent);
    EXPECT_FALSE(agent->Members().contains(a));
    a->Set("Status", std::string("x"));
    Run(agent);
    EXPECT_NE(AliasOf(agent, a), nullptr);
    delete deleted;
}

TEST_F(AgentTest, FinalizeSparesAnAliasTheUserMovedOut) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    Node* a = MakeWith("a", "x");
    Node* b = MakeWith("b", "x");
    Run(agent);
    Node* moved = AliasOf(agent, a);
    agent->RemoveAliasOf(a);
    agent->RemoveAliasOf(b);
    EXPECT_EQ(agent->Doomed().size(), 2u);
    // The user takes it elsewhere before the agent destroys it.
    Show(moved);
    moved->DoMoveToInternal(root, root->YoungestSon(), 0, 0);
    agent->Finalize();
    EXPECT_TRUE(agent->Doomed().empty());
    EXPECT_EQ(moved->Father(), root);
    EXPECT_FALSE(moved->IsHidden());
    EXPECT_EQ(agent->ChildCount(), 0);
}

TEST_F(AgentTest, RemovingTheAliasOfANoteTakesTheFirstOfItsAliasesHere) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    Node* a = MakeWith("a", "x");
    Node* other = MakeWith("other", "x");
    // An alias of the note elsewhere, and two in the agent behind another's.
    AliasNode::CreateFor(a, root, root->YoungestSon(), 0, 0, true);
    Node* first = AliasNode::CreateFor(other, agent, nullptr, 0, 0, true);
    first = AliasNode::CreateFor(a, agent, first, 0, 0, true);
    Node* second = AliasNode::CreateFor(a, agent, first, 0, 0, true);
    agent->RemoveAliasOf(a);
    EXPECT_EQ(agent->Doomed(), (NodeSet{{first}}));
    agent->RemoveAliasOf(a);
    EXPECT_EQ(agent->Doomed(), (NodeSet{{first, second}}));
    agent->RemoveAliasOf(a); // none left here
    EXPECT_EQ(agent->Doomed().size(), 2u);
    agent->Finalize();
    EXPECT_EQ(Gathered(agent), (std::vector<Node*>{other}));
}

TEST_F(AgentTest, TheFirstPassAfterReadingAdoptsTheAliasesItHas) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    Node* kept = MakeWith("kept", "x");
    Node* stale = MakeWith("stale", "no");
    Node* missing = MakeWith("missing", "x");
    // As the reader leaves it: aliases among the children, no members.
    Node* keptAlias = AliasNode::CreateFor(kept, agent, nullptr, 0, 0, true);
    AliasNode::CreateFor(stale, agent, keptAlias, 0, 0, true);
    ASSERT_TRUE(Run(agent));
    EXPECT_EQ(AliasOf(agent, kept), keptAlias);
    EXPECT_EQ(AliasOf(agent, stale), nullptr);
    EXPECT_NE(AliasOf(agent, missing), nullptr);
    EXPECT_EQ(agent->ChildCount(), 2);
}

TEST_F(AgentTest, AQueryWithASyntaxErrorChangesNothing) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    Node* a = MakeWith("a", "x");
    MakeWith("b", "x");
    Run(agent);
    const std::vector<Node*> before = Gathered(agent);
    agent->Set("AgentQuery", std::string("$Status +"));
    a->Set("Status", std::string("no"));
    EXPECT_FALSE(Run(agent));
    EXPECT_FALSE(agent->IsReady());
    EXPECT_FALSE(Run(agent, false));
    EXPECT_EQ(Gathered(agent), before);
    EXPECT_TRUE(agent->HasBeenDone());
}

TEST_F(AgentTest, NeverMatchesItselfAliasesHiddenNotesOrTheRoot) {
    Agent* agent = MakeAgent("1");
    Node* plain = Make("plain");
    Node* hidden = Make("hidden");
    hidden->Hide(true);
    Node* elsewhere = AliasNode::CreateFor(plain, root, nullptr, 0, 0, true);
    Run(agent);
    Run(agent); // its own aliases are notes of the tree now
    EXPECT_EQ(agent->Members(), (NodeSet{{plain}}));
    std::vector<std::string> groups;
    for (Node* n : std::vector<Node*>{agent, elsewhere, hidden, root})
        EXPECT_FALSE(agent->Examine(n)) << n->Name();
    EXPECT_FALSE(agent->Match(agent, groups));
    delete hidden;
}

TEST_F(AgentTest, TheActionRunsOnTheAliasesOfEveryMatchWithTheirGroups) {
    Agent* agent = MakeAgent("Name(^Chapter (\\d+))");
    agent->Set("AgentAction", std::string("$Colour = $1"));
    Node* one = Make("Chapter 1");
    Node* two = Make("Chapter 22");
    Node* other = Make("Preface");
    Run(agent);
    EXPECT_EQ(one->GetString("Colour"), "1");
    EXPECT_EQ(two->GetString("Colour"), "22");
    EXPECT_EQ(other->GetString("Colour"), "");
}

// A pattern too complex to finish counts as no match: the pass goes on and ends.
TEST_F(AgentTest, ARegularExpressionTooComplexToMatchIsNoMatch) {
    Agent* agent = MakeAgent("Status((x+x+)+y) | $Status == \"plain\"");
    Node* hard = MakeWith("hard", std::string(64, 'x').c_str());
    Node* plain = MakeWith("plain", "plain");
    EXPECT_TRUE(Run(agent));
    EXPECT_EQ(agent->Members(), (NodeSet{{plain}}));
    EXPECT_FALSE(agent->Members().contains(hard));
}

TEST_F(AgentTest, CleanupActionDecidesWhereNewAliasesGo) {
    struct Case {
        const char* cleanup;
        bool atOrigin;
    };
    for (const Case& c :
         {Case{"grid", false}, Case{"none", false}, Case{"", false}, Case{"by hand", true}}) {
        SCOPED_TRACE(c.cleanup);
        HypertextDoc doc(nullptr);
        larch.SetDocument(&doc);
        Node* folder = Make("folder");
        Agent* agent = MakeAgent("$Status == \"x\"", 0, folder);
        agent->Set("CleanupAction", std::string(c.cleanup));
        for (const char* name : {"a", "b", "c", "d"})
            MakeWith(name, "x", folder);
        Run(agent);
        std::vector<std::pair<double, double>> places;
        for (Node* child = agent->Son(); child; child = child->Brother()) {
            double x, y;
            child->GetPosition(x, y);
            places.emplace_back(x, y);
        }
        ASSERT_EQ(places.size(), 4u);
        std::sort(places.begin(), places.end());
        if (c.atOrigin) {
            EXPECT_EQ(places.front(), places.back());
            EXPECT_EQ(places.front(), std::make_pair(0.0, 0.0));
        } else {
            EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());
        }
        // The arrangement is the agent's own doing, never a step to undo.
        EXPECT_EQ(doc.Undoer()->ActionCount(), 0u);
        delete folder;
        larch.SetDocument(nullptr);
    }
}

// A destroyed original leaves no pointer behind in any set, mid-pass or between passes.
TEST_F(AgentTest, ADestroyedNoteLeavesNoTraceInAnyAgent) {
    Agent* first = MakeAgent("$Status == \"x\"");
    Agent* second = MakeAgent("$Status == \"x\"", 0);
    CountingNote* slow = new CountingNote("slow", root);
    slow->Set("Status", std::string("x"));
    Node* doomed = MakeWith("doomed", "x");
    Run(first);
    Run(second);
    ASSERT_TRUE(first->Members().contains(doomed));
    // The second agent is mid-pass, its cursor past the slow note.
    slow->ticksPerRead = 7;
    doomed->Set("Status", std::string("no"));
    Run(second, false);
    ASSERT_FALSE(second->HasBeenDone());

    delete AliasOf(first, doomed);
    delete AliasOf(second, doomed);
    delete doomed;
    for (Agent* agent : {first, second}) {
        EXPECT_EQ(agent->Members(), (NodeSet{{static_cast<Node*>(slow)}}));
        EXPECT_TRUE(agent->Doomed().empty());
    }
    // A new note at any address is no member until it matches.
    slow->ticksPerRead = 0;
    Node* fresh = MakeWith("fresh", "no");
    EXPECT_TRUE(Run(second));
    EXPECT_TRUE(Run(first) == 0 || !first->Members().contains(fresh));
    EXPECT_FALSE(second->Members().contains(fresh));
    EXPECT_EQ(Gathered(second), (std::vector<Node*>{slow}));
}

TEST_F(AgentTest, ACopySitsHalfARightAndAdoptsTheAliasesItIsGiven) {
    Agent* agent = MakeAgent("$Status == \"x\"");
    agent->SetPosition(2, 3);
    Node* a = MakeWith("a", "x");
    Run(agent);
    Agent* copy = static_cast<Agent*>(agent->Clone(false));
    double x, y;
    copy->GetPosition(x, y);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(y, 3);
    copy->DoMoveToInternal(root, root->YoungestSon(), x, y);
    EXPECT_EQ(copy->GetWidth(), 3.0);
    EXPECT_EQ(copy->GetHeight(), 3.0);
    EXPECT_TRUE(copy->Members().empty());
    // The copy's children come with it, as a duplicate brings them.
    Node* given = AliasNode::CreateFor(a, copy, nullptr, 0, 0, true);
    Run(copy);
    EXPECT_EQ(Gathered(copy), (std::vector<Node*>{a}));
    EXPECT_EQ(AliasOf(copy, a), given);
}

// New aliases placed by one walk for the whole pass land where one collision walk of the
// children per alias puts them. (The pass makes them in the order of their notes' addresses,
// so which places the fixture reaches varies; the model's test of the placement meets each.)
TEST_F(AgentTest, NewAliasesGoWhereOneCollisionWalkPerAliasPutsThem) {
    struct Place {
        double x, y, w, h;
    };
    const Place kept[] = {{0, 10, 5, 5}, {30, 2.5, 2, 1}, {50, 4, 3, 3}, {95, 0, 6, 2}};
    // Each agent gathers only the notes of its own folder.
    auto build = [&](const char* name, Agent*& agent, std::vector<CNode*>& fresh) {
        Node* folder = Make(name);
        agent = MakeAgent(("$Status == \"" + std::string(name) + "\"").c_str(), 0, folder);
        agent->Set("CleanupAction", std::string("none"));
        Node* after = nullptr;
        for (const Place& p : kept) {
            CNode* n = MakeWith("kept", name, folder);
            n->SetDouble("Width", p.w);
            n->SetDouble("Height", p.h);
            after = AliasNode::CreateFor(n, agent, after, p.x, p.y, true);
        }
        for (int i = 0; i < 40; ++i) {
            CNode* n = MakeWith("new", name, folder);
            n->SetDouble("Width", 2 + i % 4);
            n->SetDouble("Height", 1 + i % 3);
            fresh.push_back(n);
        }
    };
    Agent* batch = nullptr;
    Agent* single = nullptr;
    std::vector<CNode*> batchNew, singleNew;
    build("batch", batch, batchNew);
    build("single", single, singleNew);
    ASSERT_EQ(Run(batch), 1);

    // The same notes in the order of the pass's set, one collision walk each.
    std::vector<std::size_t> order(singleNew.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return batchNew[a] < batchNew[b]; });
    Node* after = nullptr;
    for (std::size_t i : order) {
        double x = 0, y = 0;
        single->AvoidCollision(single, x, y);
        after = AliasNode::CreateFor(singleNew[i], single, after, x, y, true);
    }
    for (std::size_t i = 0; i < batchNew.size(); ++i) {
        double bx, by, sx, sy;
        AliasOf(batch, batchNew[i])->GetPosition(bx, by);
        AliasOf(single, singleNew[i])->GetPosition(sx, sy);
        EXPECT_EQ(bx, sx) << i;
        EXPECT_EQ(by, sy) << i;
    }
}

namespace {

// A note that counts how often its word profile is read.
struct ProfiledNote : CNode {
    mutable int reads = 0;
    ProfiledNote(const char* name, Node* parent)
        : CNode(name, parent, parent->YoungestSon(), 0, 0) {}
    Lynx* GetLynx() const override {
        ++reads;
        return CNode::GetLynx();
    }
};

} // namespace

// A "similarTo" agent ranks the document once a pass, not once for every note it tests; the
// next pass ranks it again, and so does a pass after the notes changed.
TEST_F(AgentTest, ASimilarToAgentRanksTheDocumentOnceAPass) {
    Make("t")->SetText("quince quince medlar sloe rowan");
    std::vector<CNode*> notes;
    for (const char* text : {"quince medlar sloe rowan", "quince medlar sloe", "quince medlar",
                             "quince rowan", "medlar", "rowan", "damson", "bullace"})
        for (int i = 0; i < 3; ++i) {
            notes.push_back(Make("n"));
            notes.back()->SetText(text);
        }
    auto* watched = new ProfiledNote("n", root); // a name too short to count as a word
    watched->SetText("sloe");
    Agent* agent = MakeAgent("similarTo(\"/t\",5)");
    ASSERT_EQ(Run(agent), 1);
    const int once = watched->reads;
    EXPECT_GE(once, 1);
    EXPECT_LE(once, 2);
    // The five most like the target, as a ranking outside any pass has them.
    const Node* target = notes.front()->Father()->Son();
    const NodeVector ranked = target->GetLynx()->MostSimilarTo(target, 5, false);
    std::vector<Node*> expected(ranked.GetList().begin(), ranked.GetList().end());
    std::vector<Node*> gathered = Gathered(agent);
    std::sort(expected.begin(), expected.end());
    std::sort(gathered.begin(), gathered.end());
    EXPECT_EQ(gathered, expected);

    watched->reads = 0;
    Run(agent);
    EXPECT_EQ(watched->reads, once);
    // Words that make the watched note the most similar: the next pass finds it.
    watched->SetText("quince quince medlar sloe rowan");
    watched->reads = 0;
    Run(agent);
    EXPECT_EQ(watched->reads, once);
    EXPECT_NE(AliasOf(agent, watched), nullptr);
}
