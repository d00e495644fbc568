// Agent and rule work on a document of 100,000 notes: twenty agents updated at once; idle
// calls of the scheduler over agents that run one call in five; one idle rule pass in a
// document that has no rules.

#include "agent_attributes.h"
#include "document/HypertextDoc.h"
#include "document/RuleManager.h"
#include "hypertext/AgentManager.h"
#include "hypertext/Hypertext.h"
#include "language/Agent.h"
#include "model/CNode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kNotes = 100000;
constexpr int kAgents = 20;

// A document whose rule manager the benchmark drives.
struct BenchDoc : HypertextDoc {
    std::unique_ptr<RuleManager> rules = std::make_unique<RuleManager>(this);
    BenchDoc() : HypertextDoc(nullptr) { SetAgentManager(new AgentManager); }
    RuleManager* Rules() const override { return rules.get(); }
};

// Notes in groups of 100 below the root, each with a "Bucket" of 0 to 999; the agents sit
// in a folder of their own, agent k gathering the 100 notes of bucket k.
void Build(BenchDoc& doc, long priority) {
    Hypertext* model = doc.GetHypertext();
    bench::DefineAgentAttributes(model->Attributes());
    StChanges batch(model);
    Node* root = model->Root();
    Node* parent = nullptr;
    for (int i = 0; i < kNotes; ++i) {
        if (i % 100 == 0)
            parent = CNode::Create(("group " + std::to_string(i)).c_str(), root,
                                   root->YoungestSon(), 0, 0, false);
        Node* n = CNode::Create(("note " + std::to_string(i)).c_str(), parent,
                                parent->YoungestSon(), 0, 0, false);
        n->Set("Bucket", std::to_string(i % 1000));
    }
    Node* folder = CNode::Create("agents", root, root->YoungestSon(), 0, 0, false);
    for (int k = 0; k < kAgents; ++k) {
        Agent* agent = Agent::Create(("agent " + std::to_string(k)).c_str(), folder,
                                     folder->YoungestSon(), 0, 0, true);
        agent->Set("AgentQuery", "$Bucket == \"" + std::to_string(k) + "\"");
        agent->Set("CleanupAction", std::string("by hand"));
        agent->SetLong("AgentPriority", priority);
    }
}

void TwentyAgentsUpdateAll(benchmark::State& state) {
    BenchDoc doc;
    Build(doc, 0);
    for (auto _ : state)
        doc.GetAgentManager()->UpdateAll(&doc);
    state.counters["notes/s"] = benchmark::Counter(
        double(kNotes) * kAgents * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TwentyAgentsUpdateAll)->Unit(benchmark::kMillisecond);

// Each call spends at most about five ticks; most calls reach agents that skip.
void IdleCallsWithAgentsOfPriorityFive(benchmark::State& state) {
    BenchDoc doc;
    Build(doc, 5);
    AgentManager* manager = doc.GetAgentManager();
    long passes = 0;
    for (auto _ : state) {
        manager->Update(&doc, false);
        passes += manager->Cursor() == doc.GetHypertext()->Root();
    }
    state.counters["passes"] = double(passes);
}
BENCHMARK(IdleCallsWithAgentsOfPriorityFive)->Unit(benchmark::kMillisecond);

// An idle rule pass walks the whole tree when no note has a rule.
void IdleRulePassWithoutRules(benchmark::State& state) {
    BenchDoc doc;
    Build(doc, 0);
    for (auto _ : state)
        doc.rules->Run(50);
    state.counters["notes/s"] = benchmark::Counter(double(kNotes) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(IdleRulePassWithoutRules)->Unit(benchmark::kMillisecond);

} // namespace
