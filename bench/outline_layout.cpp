// Layout passes of the application's outline over a ten-way tree of 1,000 and 10,000 notes,
// every note expanded, so that every note is a row: after a resize of the window, which
// measures every row again, and with nothing changed, where the measured heights are kept.

#include "hypertext/Larch.h"
#include "map/render/LarchOutlineLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/MapLayout.h"
#include "map/render/MapLayoutInterface.h"
#include "model/CNode.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Pane : MapLayoutInterface {
    void NewBounds(const SRect&, long, long) override {}
    int GetMargin() const override { return 5; }
    int BottomMargin() const override { return 144; }
};

constexpr int kNames = 200;

struct Document {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    Node* viewed = nullptr;

    explicit Document(int notes) {
        StChanges batch(larch.get());
        auto make = [&](Node* parent, int i) {
            // Names repeat, as a document's do, and some wrap in a narrow window.
            const std::string name = "Note " + std::to_string(i % kNames) +
                                     (i % 3 == 0 ? " with a longer name that wraps in a row" : "");
            return CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, false);
        };
        viewed = make(larch->Root(), 0);
        std::vector<Node*> all{viewed};
        for (int i = 1; i < notes; ++i)
            all.push_back(make(all[std::size_t((i - 1) / 10)], i));
    }
};

Document& Shared(int notes) {
    static std::map<int, std::unique_ptr<Document>> documents;
    auto& document = documents[notes];
    if (!document)
        document = std::make_unique<Document>(notes);
    return *document;
}

void Pass(benchmark::State& state, bool resized) {
    Document& document = Shared(int(state.range(0)));
    Pane pane;
    LarchOutlineLayoutPolicy policy;
    LayoutMap map;
    SPoint origin;
    const SRect frame(0, 0, 400, 600);
    MapLayout first(&pane, &policy, nullptr, nullptr);
    first.SetScale(16);
    first.Layout(document.viewed, map, frame);
    for (auto& entry : map)
        entry.second->expanded = 1;
    first.Layout(document.viewed, map, frame);
    for (auto _ : state) {
        if (resized)
            policy.ChangedSize(map);
        MapLayout pass(&pane, &policy, nullptr, nullptr);
        pass.SetScale(16);
        pass.Layout(document.viewed, map, frame);
        pass.CalculateBounds(map, origin, frame);
        benchmark::DoNotOptimize(map.size());
    }
    state.counters["records"] = double(map.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void OutlineAfterResize(benchmark::State& state) { Pass(state, true); }
void OutlineUnchanged(benchmark::State& state) { Pass(state, false); }

} // namespace

BENCHMARK(OutlineAfterResize)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(OutlineUnchanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
