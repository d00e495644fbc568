// Concrete notes that inherit from the end of a chain of 10 prototypes, of which only the
// last holds the value. Times building 10,000 and 100,000 such notes, each given its
// prototype as it is made, beside the same build without prototypes (the prototyped build
// should take at most twice as long, and grow close to linearly); and reading the inherited
// value from every note. The same build with every note in one container shows that a
// container's size does not make adding to it dearer.

#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "model/Value.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kChain = 10;

struct ChainedDocument {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    std::vector<CNode*> notes;
    Attribute* colour = nullptr;
    CNode* first = nullptr;

    ChainedDocument() {
        colour = larch->Attributes()->CreateBasicAttribute("Colour", "User", true,
                                                           Attribute::kStringType);
        Node* root = larch->Root();
        CNode* previous = nullptr;
        for (int i = 0; i < kChain; ++i) {
            CNode* p = CNode::Create(("p" + std::to_string(i)).c_str(), root, root->YoungestSon(),
                                     0, i, true);
            if (previous)
                previous->SetPrototype(p, false);
            else
                first = p;
            previous = p;
        }
        previous->Set("Colour", std::string("inherited"));
    }

    // The chain runs p0 -> p1 -> ... -> p9; with prototypes, every note inherits from p0.
    // The notes sit in containers of 100, as in a document of that size, or all in one.
    void AddNotes(int count, bool prototyped, int perContainer = 100) {
        Node* root = larch->Root();
        StChanges batch(larch.get());
        CNode* group = nullptr;
        CNode* last = nullptr;
        notes.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            if (i % perContainer == 0) {
                group = CNode::Create("group", root, group, 0, 0, true);
                last = nullptr;
            }
            CNode* n = CNode::Create("n", group, last, 0, 0, true);
            if (prototyped)
                n->SetPrototype(first, false);
            notes.push_back(n);
            last = n;
        }
    }
};

void Build(benchmark::State& state, bool prototyped, int perContainer = 100) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<ChainedDocument>();
        state.ResumeTiming();
        document->AddNotes(count, prototyped, perContainer);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_BuildWithoutPrototypes(benchmark::State& state) { Build(state, false); }
void BM_BuildSettingPrototypes(benchmark::State& state) { Build(state, true); }
void BM_BuildInOneContainer(benchmark::State& state) {
    Build(state, false, int(state.range(0)));
}

BENCHMARK(BM_BuildWithoutPrototypes)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_BuildSettingPrototypes)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_BuildInOneContainer)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ReadInheritedValueFromEveryNote(benchmark::State& state) {
    static ChainedDocument document;
    if (document.notes.empty())
        document.AddNotes(100000, true);
    for (auto _ : state) {
        std::size_t total = 0;
        for (CNode* n : document.notes)
            total += n->Get(document.colour)->AsString().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(document.notes.size()));
}

BENCHMARK(BM_ReadInheritedValueFromEveryNote)->Unit(benchmark::kMillisecond);

} // namespace
