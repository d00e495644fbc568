// How agent and rule work grows from 10,000 to 100,000 notes (the time should grow at most
// eleven-fold): one agent gathering every note with clean-up "none", so that each new alias
// is placed clear of the others, its aliases left in the order gathered or sorted by name
// from the reverse order, and the same agent's second run; one pass of a "similarTo" agent; and an idle minute (600 calls,
// one every 0.1 s) of rule passes in a document without rules.

#include "agent_attributes.h"
#include "document/HypertextDoc.h"
#include "document/RuleManager.h"
#include "growth.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "language/Agent.h"
#include "model/CNode.h"
#include "model/NodeVector.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

constexpr int kIdleCalls = 600;
constexpr int kRulesPerCall = 50;

// A document whose rule manager the benchmark drives.
struct BenchDoc : HypertextDoc {
    std::unique_ptr<RuleManager> rules = std::make_unique<RuleManager>(this);
    BenchDoc() : HypertextDoc(nullptr) {
        bench::DefineAgentAttributes(GetHypertext()->Attributes());
    }
    RuleManager* Rules() const override { return rules.get(); }
};

// A word of letters only, for the word profiles.
std::string Word(int n) {
    std::string word = "w";
    for (; n > 0; n /= 26)
        word += char('a' + n % 26);
    return word;
}

// Notes in groups of 100 below the root; each note's text has ten words of 2,000. Named
// notes are named by number, the last first.
void Fill(Hypertext* model, int notes, bool texts, bool named = false) {
    StChanges batch(model);
    Node* root = model->Root();
    Node* group = nullptr;
    for (int i = 0; i < notes; ++i) {
        if (i % 100 == 0)
            group = CNode::Create(("group " + std::to_string(i)).c_str(), root, root->YoungestSon(),
                                  0, 0, false);
        char name[16] = "n";
        if (named)
            std::snprintf(name, sizeof name, "n%07d", notes - i);
        Node* n = CNode::Create(name, group, group->YoungestSon(), 0, 0, false);
        n->Set("Bucket", std::string("x"));
        if (texts) {
            std::string text;
            for (int k = 0; k < 10; ++k)
                text += Word((i * 7 + k * 131) % 2000) + " ";
            n->SetText(text);
        }
    }
}

Agent* MakeAgent(Hypertext* model, const std::string& query, const char* cleanup) {
    Node* root = model->Root();
    Agent* agent = Agent::Create("agent", root, root->YoungestSon(), 0, 0, true);
    agent->Set("AgentQuery", query);
    agent->Set("CleanupAction", std::string(cleanup));
    agent->SetLong("AgentPriority", 0);
    return agent;
}

// With `again`, the agent's first run is untimed and its second, over the same notes, timed.
void Gathers(benchmark::State& state, const char* what, bool byName, bool again = false) {
    const int notes = int(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<BenchDoc>();
        Fill(doc->GetHypertext(), notes, false, byName);
        Agent* agent = MakeAgent(doc->GetHypertext(), "$Bucket == \"x\"", "none");
        if (byName)
            agent->Set("Sort", std::string("Name"));
        NodeVector unused;
        // What earlier passes freed goes back, so that at every size the aliases are made in
        // fresh pages, as in the first gathering of a session.
        malloc_trim(0);
        if (again)
            agent->Do(unused, true);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        agent->Do(unused, true);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        benchmark::DoNotOptimize(agent->ChildCount());
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["aliases/s"] =
        benchmark::Counter(double(notes) * double(state.iterations()), benchmark::Counter::kIsRate);
    bench::ReportGrowth(state, what, notes, seconds / double(state.iterations()));
}

void AgentGathersEveryNoteWithoutCleanup(benchmark::State& state) {
    Gathers(state, "gathered", false);
}
BENCHMARK(AgentGathersEveryNoteWithoutCleanup)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The second run of the same agent, which finds every alias it made already.
void AgentGathersEveryNoteAgain(benchmark::State& state) { Gathers(state, "again", false, true); }
BENCHMARK(AgentGathersEveryNoteAgain)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The same with the aliases sorted by name, in the reverse of the order they are gathered.
void AgentGathersEveryNoteSortedByName(benchmark::State& state) { Gathers(state, "sorted", true); }
BENCHMARK(AgentGathersEveryNoteSortedByName)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// Ranking needs the document profile that the application's model keeps.
void SimilarToAgentPass(benchmark::State& state) {
    const int notes = int(state.range(0));
    Larch larch(nullptr);
    bench::DefineAgentAttributes(larch.Attributes());
    Fill(&larch, notes, true);
    Node* root = larch.Root();
    // First among the root's children, so that finding it by its path costs little: what is
    // timed is the ranking and the pass.
    CNode::Create("target", root, nullptr, 0, 0, false)
        ->SetText(Word(5) + " " + Word(6) + " " + Word(7) + " " + Word(700));
    Agent* agent = MakeAgent(&larch, "similarTo(\"/target\",10)", "by hand");
    NodeVector unused;
    agent->Do(unused, true); // the first pass makes the aliases
    for (auto _ : state)
        agent->Do(unused, true);
    state.counters["gathered"] = double(agent->ChildCount());
    state.counters["notes/s"] =
        benchmark::Counter(double(notes) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SimilarToAgentPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first call walks the tree and finds no rule; the rest of the minute has nothing to do
// until something changes.
void IdleMinuteOfRulePassesWithoutRules(benchmark::State& state) {
    const int notes = int(state.range(0));
    BenchDoc doc;
    Fill(doc.GetHypertext(), notes, false);
    for (auto _ : state) {
        doc.rules = std::make_unique<RuleManager>(&doc);
        for (int call = 0; call < kIdleCalls; ++call)
            doc.rules->Run(kRulesPerCall);
    }
}
BENCHMARK(IdleMinuteOfRulePassesWithoutRules)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
