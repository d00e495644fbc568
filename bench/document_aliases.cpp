// Reading a document of N notes with N aliases, as agents leave behind them: a 10-way tree of
// notes, each with an alias of another note among its children. Every alias is read as a
// stand-in first and replaced by the alias once all notes are read. The cost must grow
// linearly: at most 11 times from 10,000 to 100,000 notes.

#include "growth.h"

#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "model/AliasNode.h"
#include "model/CNode.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Document(int count) {
    Larch model(nullptr);
    std::vector<Node*> notes;
    {
        StIgnoreChanges ignore(&model);
        StChanges batch(&model);
        std::vector<Node*> parents{model.Root()};
        for (int i = 0; i < count; ++i) {
            Node* parent = parents[std::size_t(i / 10)];
            Node* n = CNode::Create(("Note " + std::to_string(i)).c_str(), parent,
                                    parent->YoungestSon(), 0, 0, false);
            notes.push_back(n);
            parents.push_back(n);
        }
        for (int i = 0; i < count; ++i) {
            Node* home = notes[std::size_t((i * 7 + 3) % count)];
            AliasNode::CreateFor(notes[std::size_t(i)], home, home->YoungestSon(), 0, 0, false);
        }
    }
    std::ostringstream out;
    LarchWriter(&model).Write(out);
    return out.str();
}

void BM_ReadNotesWithAsManyAliases(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::string text = Document(count);
    double seconds = 0;
    for (auto _ : state) {
        auto model = std::make_unique<Larch>(nullptr);
        const auto start = std::chrono::steady_clock::now();
        LarchReader reader(model->Root(), nullptr, true);
        benchmark::DoNotOptimize(reader.Parse(text));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    seconds /= double(state.iterations());
    state.counters["notes_and_aliases"] = double(2 * count);
    bench::ReportGrowth(state, "read", count, seconds);
}
BENCHMARK(BM_ReadNotesWithAsManyAliases)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
