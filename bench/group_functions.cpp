// A query over a document of 100,000 notes that sums a value over every descendant of the
// root, each member tested for lying below one of ten sections: the group is gathered once,
// and each descent test walks only the member's own ancestors.

#include "hypertext/Hypertext.h"
#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSections = 10;
constexpr int kGroups = 100; // in each section
constexpr int kNotes = 100;  // in each group

std::unique_ptr<Hypertext> Build() {
    auto model = std::make_unique<Hypertext>(nullptr);
    Props* props = model->Attributes();
    props->CreateBasicAttribute("Score", "User", true, Attribute::kNumberType);
    props->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
    StChanges batch(model.get());
    Node* root = model->Root();
    for (int s = 0; s < kSections; ++s) {
        Node* section =
            Node::Create(("Section " + std::to_string(s)).c_str(), root, root->YoungestSon(), 0, 0);
        for (int g = 0; g < kGroups; ++g) {
            Node* group = Node::Create(("group " + std::to_string(g)).c_str(), section,
                                       section->YoungestSon(), 0, 0);
            for (int i = 0; i < kNotes; ++i) {
                Node* n = Node::Create(("note " + std::to_string(i)).c_str(), group,
                                       group->YoungestSon(), 0, 0);
                n->Set("Score", std::to_string(i % 10));
                n->Set("Done", i % 3 ? "false" : "true");
            }
        }
    }
    return model;
}

void SumIfDescendedFrom(benchmark::State& state) {
    const auto model = Build();
    std::unique_ptr<AAValue> query(AgentActionExpressionParser::Parse(
        "sum_if(descendant,descendedFrom(/Section 3) & $Done,$Score)", false));
    std::string sum;
    for (auto _ : state) {
        std::vector<std::string> groups;
        sum = query->Get(model->Root(), std::string(), groups);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sum"] = AAValue::ReadDouble(sum);
    const double members = double(kSections) * kGroups * (kNotes + 1) + kSections;
    state.counters["members/s"] =
        benchmark::Counter(members * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(SumIfDescendedFrom)->Unit(benchmark::kMillisecond);
