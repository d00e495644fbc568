// Writing and reading the sibling format's data fork in memory for documents of 3,000 and
// 30,000 notes (a name, about 80 words of text, a link and three keywords each; half the
// notes in one flat container). The cost must grow linearly: the larger document at most
// eleven times the smaller.

#include "exchange/FgvFile.h"
#include "fablegrove_document.h"
#include "hypertext/Larch.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

Hypertext& Document(int notes) {
    static std::map<int, std::unique_ptr<Hypertext>> documents;
    auto& d = documents[notes];
    if (!d)
        d = bench::MakeFablegroveDocument(notes, false);
    return *d;
}

void BM_WriteBlocks(benchmark::State& state) {
    Hypertext& h = Document(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FgvFile::WriteDataFork(h).fork.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadBlocks(benchmark::State& state) {
    const std::string fork = FgvFile::WriteDataFork(Document(int(state.range(0)))).fork;
    for (auto _ : state) {
        // Making and tearing down the document are not the read.
        state.PauseTiming();
        auto larch = std::make_unique<Larch>(nullptr);
        state.ResumeTiming();
        FgvFile::ReadDataFork(larch.get(), fork);
        benchmark::DoNotOptimize(larch->Root());
        state.PauseTiming();
        larch.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_WriteBlocks)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBlocks)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
