// A pointer table of 1,000,000 keys: adding them, finding each and erasing half, for keys of
// a small type and of a note-sized one, packed as densely as memory allows, in the order of
// their addresses and shuffled. Tables of the larger keys take a page of memory at a time;
// densely packed, shuffled keys are their worst case and should cost about what the small
// keys do.

#include "model/PointerTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kKeys = 1000000;

struct Small {
    char bytes[16];
};

struct NoteSized {
    char bytes[200];
};

template <class Key> void AddFindErase(benchmark::State& state) {
    static std::vector<Key> cells(kKeys);
    std::vector<const Key*> keys;
    keys.reserve(kKeys);
    for (const Key& cell : cells)
        keys.push_back(&cell);
    if (state.range(0) != 0) {
        std::mt19937 random(3);
        std::shuffle(keys.begin(), keys.end(), random);
    }
    for (auto _ : state) {
        PointerTable<Key, std::size_t> table;
        for (std::size_t i = 0; i < keys.size(); ++i)
            table[keys[i]] = i;
        std::size_t found = 0;
        for (const Key* key : keys)
            found += *table.Find(key);
        for (std::size_t i = 0; i < keys.size(); i += 2)
            table.Erase(keys[i]);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(table.size());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kKeys));
}

void SmallKeys(benchmark::State& state) { AddFindErase<Small>(state); }
void NoteSizedKeys(benchmark::State& state) { AddFindErase<NoteSized>(state); }

} // namespace

// 0: in address order; 1: shuffled.
BENCHMARK(SmallKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NoteSizedKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
