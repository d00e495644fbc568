#pragma once
// How a benchmark's time grows with the size of its document: each run at a size records its
// seconds per pass, and the run at the largest size so far reports its time against the
// smallest's as the counter "growth_from_<size>". Sizes run smallest first.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

inline void ReportGrowth(benchmark::State& state, const std::string& what, long size,
                         double seconds) {
    static std::map<std::string, std::map<long, double>> times;
    auto& bySize = times[what];
    bySize[size] = seconds;
    if (bySize.size() > 1 && size == bySize.rbegin()->first && bySize.begin()->second > 0)
        state.counters["growth_from_" + std::to_string(bySize.begin()->first)] =
            seconds / bySize.begin()->second;
}

} // namespace bench
