// One keystroke of typeahead in a map: the window fills a matcher with the names of the notes
// its pane has laid out, as their layout records keep them, and selects the matcher's choice
// for the three typed letters, over 1,000 and 10,000 notes named with 20 to 60 characters. Target:
// at most 5 ms at 10,000, and at most 11 times the time at 1,000.

#include "app/Prefs.h"
#include "foundation/UTF8Text.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "map/pane/Matcher.h"
#include "map/render/LayoutInfo.h"
#include "map_window.h"
#include "model/CNode.h"
#include "views/HypertextView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

// Words of mixed case, some accented, making names of 20 to 60 characters.
std::string RandomName(std::mt19937& random) {
    static const char* const kWords[] = {"Note",  "map",   "Garden", "école", "river", "Index",
                                         "quill", "fern",  "Stone",  "draft", "links", "Über",
                                         "plan",  "ideas", "Table",  "north", "café",  "light"};
    std::uniform_int_distribution<int> length(20, 60);
    std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
    const std::size_t target = std::size_t(length(random));
    std::string name;
    while (UTF8Text::Length(name) < target) {
        if (!name.empty())
            name += ' ';
        name += kWords[word(random)];
    }
    return UTF8Text::Prefix(name, target);
}

struct Scene : bench::GridOfNotes {
    explicit Scene(int notes)
        : GridOfNotes(
              notes, [random = std::mt19937(7)](int) mutable { return RandomName(random); }, 5, 3,
              4, 2) {}
};

void TypeaheadKeystroke(benchmark::State& state) {
    Scene& scene = bench::SharedScene<Scene>(int(state.range(0)));
    const std::string typed = Matcher::Lower("Gar");
    Node* chosen = nullptr;
    double seconds = 0;
    long passes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Matcher matcher;
        for (const auto& [note, info] : scene.pane->GetLayoutMap())
            if (info && info->node && info->visible && !info->inside)
                matcher.Add(*info);
        chosen = matcher.Choice(typed);
        benchmark::DoNotOptimize(chosen);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++passes;
    }
    state.counters["names"] = double(scene.pane->GetLayoutMap().size());
    bench::ReportGrowth(state, "typeahead", state.range(0), seconds / double(passes));
}

// The matcher's share of a keystroke: the choice among names already gathered.
void TypeaheadChoiceOnly(benchmark::State& state) {
    Scene& scene = bench::SharedScene<Scene>(int(state.range(0)));
    const std::string typed = Matcher::Lower("Gar");
    Matcher matcher;
    for (const auto& [note, info] : scene.pane->GetLayoutMap())
        if (info && info->node && info->visible && !info->inside)
            matcher.Add(*info);
    for (auto _ : state)
        benchmark::DoNotOptimize(matcher.Choice(typed));
}

} // namespace

BENCHMARK(TypeaheadChoiceOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeaheadKeystroke)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
