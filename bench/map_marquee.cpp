// A marquee drawn over every note of a map of 1,000 and 10,000 notes selects them all, the
// selection cleared first as a marquee without Shift does. Target: the time at 10,000 at most
// 11 times the time at 1,000.

#include "app/Prefs.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/CMapPane.h"
#include "map_window.h"
#include "model/CNode.h"
#include "views/HypertextView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

// Notes of one unit, a unit apart, at a scale small enough that the map's pixels fit a point's
// range.
struct Scene : bench::GridOfNotes {
    explicit Scene(int notes)
        : GridOfNotes(
              notes, [](int) { return std::string("n"); }, 2, 2, 1, 1) {
        pane->SetScale(1, false);
    }
};

void MarqueeOverEveryNote(benchmark::State& state) {
    Scene& scene = bench::SharedScene<Scene>(int(state.range(0)));
    const SRect everything(-32000, -32000, 32000, 32000);
    double seconds = 0;
    long passes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.pane->SelectWithin(everything, false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++passes;
    }
    state.counters["selected"] = double(scene.larch->Selection()->SelectionCount());
    bench::ReportGrowth(state, "marquee", state.range(0), seconds / double(passes));
}

} // namespace

BENCHMARK(MarqueeOverEveryNote)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
