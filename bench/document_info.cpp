// The application's document info window over a document of 100,000 notes of prose, with an
// agent in every thousand notes and an alias in every five hundred: one refresh (every figure
// counted afresh from the model, as on each change the document reports) beside a bare walk of
// the same notes summing their word counts and counting agents and aliases, in the same
// repetitions. Reports both times and their ratio (the refresh should take at most 1.5 times
// the bare walk).

#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "interface_resources.h"
#include "language/Agent.h"
#include "model/AliasNode.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "note_text.h"
#include "views/HypertextView.h"
#include "windows/secondary/CDocInfoView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kNotes = 100000;

struct Document {
    HypertextDoc doc{nullptr};
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    HypertextView keeper; // keeps the document open
    CDocInfoView* info = nullptr;

    Document() {
        bench::LoadInterface();
        CDocInfoView::RegisterClass();
        larch->SetDocument(&doc);
        std::mt19937 random(29);
        {
            StChanges batch(larch.get());
            Node* group = nullptr;
            Node* last = nullptr;
            for (int i = 0; i < kNotes; ++i) {
                if (i % 100 == 0) {
                    group = CNode::Create(("Group " + std::to_string(i)).c_str(), larch->Root(),
                                          group, 0, 0, true);
                    last = nullptr;
                }
                if (i % 1000 == 999) {
                    last = Agent::Create("agent", group, last, 0, 0, true);
                } else if (i % 500 == 499 && last) {
                    last = AliasNode::CreateFor(last, group, last, 0, 0, true);
                } else {
                    auto* note = CNode::Create(("Note " + std::to_string(i)).c_str(), group, last,
                                               0, 0, true);
                    note->SetText(bench::NoteText(random));
                    last = note;
                }
            }
        }
        keeper.ForHypertext(larch.get());
        info = CDocInfoView::Create(larch.get(), nullptr, &doc);
    }
    ~Document() {
        info->DoClose();
        larch->SetDocument(nullptr);
    }
};

using Clock = std::chrono::steady_clock;

void BM_RefreshBesideBareWalk(benchmark::State& state) {
    Document document;
    Clock::duration refreshTime{}, walkTime{};
    unsigned long words = 0, agents = 0, aliases = 0;
    for (auto _ : state) {
        // The two passes alternate within each repetition, so a busy machine slows both.
        const auto start = Clock::now();
        document.info->Set();
        const auto middle = Clock::now();
        words = agents = aliases = 0;
        for (const Node* note : document.larch->GetAllNodes()) {
            words += static_cast<unsigned long>(note->WordCount());
            if (note->IsAlias())
                ++aliases;
            else if (note->IsAgent())
                ++agents;
        }
        const auto end = Clock::now();
        benchmark::DoNotOptimize(words + agents + aliases);
        refreshTime += middle - start;
        walkTime += end - middle;
    }
    const double runs = double(state.iterations());
    state.counters["notes"] = double(document.larch->CellCount() - 1);
    state.counters["agents"] = double(agents);
    state.counters["aliases"] = double(aliases);
    state.counters["refresh_ms"] =
        std::chrono::duration<double, std::milli>(refreshTime).count() / runs;
    state.counters["walk_ms"] = std::chrono::duration<double, std::milli>(walkTime).count() / runs;
    state.counters["refresh_to_walk"] = double(refreshTime.count()) / double(walkTime.count());
}

} // namespace

BENCHMARK(BM_RefreshBesideBareWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
