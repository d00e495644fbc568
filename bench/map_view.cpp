// The map window: opening one from its window resource on a note of 1,000 children, in a
// document of 1,000 notes and in one of 100,000 (target: at most 1.5 times the smaller's
// time, reported as "growth_from_1000"), and one keystroke of typeahead over its 1,000 shown
// children (target: at most 5 ms).

#include "growth.h"
#include "hypertext/Larch.h"
#include "interface_resources.h"
#include "map/pane/MapPane.h"
#include "map/views/LarchMapView.h"
#include "map/views/MapView.h"
#include "model/CNode.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kChildren = 1000;

// A document whose note "shown" holds 1,000 children with names of a few words; the rest of
// its notes lie in a tree of ten children a note beside it.
struct Scene {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    Node* shown = nullptr;

    explicit Scene(int notes) {
        static const char* const kWords[] = {"garden", "river", "stone", "draft", "fern",
                                             "quill",  "north", "plan",  "index", "light"};
        std::mt19937 random(11);
        std::uniform_int_distribution<int> word(0, 9);
        StChanges batch(larch.get());
        Node* root = larch->Root();
        shown = CNode::Create("shown", root, nullptr, 0, 0, false);
        for (int i = 0; i < kChildren; ++i) {
            const std::string name = std::string(kWords[word(random)]) + " " +
                                     kWords[word(random)] + " " + std::to_string(i);
            CNode* n = CNode::Create(name.c_str(), shown, shown->YoungestSon(), double(i % 40) * 5,
                                     double(i / 40) * 3, false);
            n->SetDouble("Width", 4);
            n->SetDouble("Height", 2);
        }
        // The other notes, ten under each, breadth first.
        std::vector<Node*> parents{CNode::Create("elsewhere", root, shown, 10, 0, false)};
        int made = kChildren + 2;
        for (std::size_t p = 0; made < notes; ++p) {
            Node* parent = parents[p];
            for (int k = 0; k < 10 && made < notes; ++k, ++made)
                parents.push_back(
                    CNode::Create("other", parent, parent->YoungestSon(), k * 5.0, 0, false));
        }
    }
};

Scene& SceneOf(int notes) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[notes];
    if (!scene)
        scene = std::make_unique<Scene>(notes);
    return *scene;
}

void Prepare() {
    bench::LoadInterface();
    LarchMapView::Register();
}

void OpenMapWindow(benchmark::State& state) {
    Prepare();
    Scene& scene = SceneOf(int(state.range(0)));
    double seconds = 0;
    long passes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MapView* window = MapView::CreateMap(scene.larch.get(), scene.shown, nullptr);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++passes;
        benchmark::DoNotOptimize(window->GetMapPane()->GetLayoutMap().size());
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    bench::ReportGrowth(state, "open", state.range(0), seconds / double(passes));
}

// One letter more of a name being typed: the window fills its matcher with the shown
// children and selects the best.
void TypeaheadKeystroke(benchmark::State& state) {
    Prepare();
    Scene& scene = SceneOf(int(state.range(0)));
    MapView* window = MapView::CreateMap(scene.larch.get(), scene.shown, nullptr);
    EventRecord key;
    key.what = keyDown;
    for (auto _ : state) {
        state.PauseTiming();
        window->ClearTypeahead();
        for (char c : std::string("fer"))
            window->Typeahead((key.message = static_cast<unsigned char>(c), key));
        state.ResumeTiming();
        window->DoTypeahead();
    }
    benchmark::DoNotOptimize(window->GetSelectedCell());
    delete window;
}

} // namespace

BENCHMARK(OpenMapWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeaheadKeystroke)->Arg(1000)->Unit(benchmark::kMillisecond);
