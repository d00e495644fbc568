// One keystroke of typeahead in a map window: the window's own keystroke, choosing among the
// names of the notes its pane has laid out and selecting the choice for three typed letters,
// over 1,000 and 10,000 notes named with 20 to 60 characters. Target: at most 5 ms at 10,000,
// and at most 11 times the time at 1,000. Beside it, the keystroke after a note was renamed,
// when the window gathers the names again, and the matcher's scan alone.

#include "foundation/UTF8Text.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "interface_resources.h"
#include "map/pane/MapPane.h"
#include "map/pane/Matcher.h"
#include "map/render/LayoutInfo.h"
#include "map/views/LarchMapView.h"
#include "map/views/MapView.h"
#include "map_window.h"
#include "model/CNode.h"
#include "toolbox/framework/Events.h"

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

// A document whose root holds the notes in rows of 100, shown whole in a map window.
struct Scene {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    MapView* window = nullptr;
    MapPane* pane = nullptr;

    explicit Scene(int notes) {
        bench::LoadInterface();
        LarchMapView::Register();
        std::mt19937 random(7);
        {
            StChanges batch(larch.get());
            Node* root = larch->Root();
            for (int i = 0; i < notes; ++i) {
                CNode* n = CNode::Create(RandomName(random).c_str(), root, root->YoungestSon(),
                                         double(i % 100) * 5, double(i / 100) * 3, false);
                n->SetDouble("Width", 4);
                n->SetDouble("Height", 2);
            }
        }
        window = MapView::CreateMap(larch.get(), larch->Root(), nullptr);
        pane = window->GetMapPane();
    }
    ~Scene() { delete window; }

    // The letters typed since the buffer was last cleared, as the keys give them.
    void Type(const std::string& text) {
        window->ClearTypeahead();
        EventRecord key{};
        key.what = keyDown;
        for (const char c : text) {
            key.message = static_cast<unsigned char>(c);
            window->Typeahead(key);
        }
    }
};

// Kept to the end of the program, past the services its document started.
Scene& SceneOf(int notes) { return bench::LastingScene<Scene>(notes); }

// The keystroke times only the window's answer to it; the buffer is filled untimed.
template <typename Between>
double TimeKeystrokes(benchmark::State& state, Scene& scene, Between between) {
    double seconds = 0;
    long passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        between();
        scene.Type("Gar");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        scene.window->DoTypeahead();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++passes;
    }
    benchmark::DoNotOptimize(scene.window->GetSelectedCell());
    state.counters["names"] = double(scene.pane->GetLayoutMap().size());
    return seconds / double(passes);
}

void TypeaheadKeystroke(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    const double seconds = TimeKeystrokes(state, scene, [] {});
    bench::ReportGrowth(state, "typeahead", state.range(0), seconds);
}

// A note renamed since the last keystroke: the window reads every shown note's name again.
void TypeaheadAfterRenaming(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    Node* renamed = scene.larch->Root()->YoungestSon();
    const std::string name = renamed->Name();
    bool flip = false;
    const double seconds = TimeKeystrokes(state, scene, [&] {
        flip = !flip;
        renamed->SetName(flip ? name + " x" : name);
    });
    bench::ReportGrowth(state, "renamed", state.range(0), seconds);
}

// The matcher's share of a keystroke: the choice among names already gathered and kept.
void TypeaheadChoiceOnly(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    const std::string typed = Matcher::Lower("Gar");
    Matcher matcher;
    for (Node* n = scene.larch->Root()->Son(); n; n = n->Brother())
        if (LayoutInfo* info = scene.pane->FindInfoFor(n); info && info->visible)
            matcher.Add(*info);
    for (auto _ : state)
        benchmark::DoNotOptimize(matcher.Choice(typed));
}

} // namespace

BENCHMARK(TypeaheadChoiceOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeaheadKeystroke)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeaheadAfterRenaming)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
