// One query of three clauses (a number comparison, a pattern match on the text, a boolean)
// evaluated for every note of a document of 100,000 notes, as an agent pass does.

#include "hypertext/Hypertext.h"
#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"
#include "language/LogicalResult.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 100000;

std::unique_ptr<Hypertext> Build(std::vector<Node*>& notes) {
    auto model = std::make_unique<Hypertext>(nullptr);
    Props* props = model->Attributes();
    props->CreateBasicAttribute("Text", "User", true, Attribute::kStringType);
    props->CreateBasicAttribute("Score", "User", true, Attribute::kNumberType);
    props->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
    StChanges batch(model.get());
    Node* parent = nullptr;
    for (int i = 0; i < kNotes; ++i) {
        if (i % 100 == 0)
            parent = Node::Create(("group " + std::to_string(i)).c_str(), model->Root(),
                                  model->Root()->YoungestSon(), 0, 0);
        Node* n = Node::Create(("note " + std::to_string(i)).c_str(), parent, parent->YoungestSon(),
                               0, 0);
        n->Set("Score", std::to_string(i % 10));
        n->Set("Done", i % 3 ? "false" : "true");
        n->Set("Text", "a few words of note " + std::to_string(i) +
                           (i % 7 ? " and more" : " marked urgent today"));
        notes.push_back(n);
    }
    return model;
}

void ThreeClauseQuery(benchmark::State& state) {
    std::vector<Node*> notes;
    const auto model = Build(notes);
    std::unique_ptr<AAValue> query(AgentActionExpressionParser::Parse(
        "($Score > 5) & Text(urgent\\s+to) & ($Done = false)", false));
    long matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (Node* n : notes) {
            std::vector<std::string> groups;
            if (LogicalResult(query->Get(n, std::string(), groups)).IsTrue())
                ++matches;
        }
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = double(matches);
    state.counters["notes/s"] = benchmark::Counter(double(kNotes) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(ThreeClauseQuery)->Unit(benchmark::kMillisecond);
