// One layout pass of a chart and of a treemap over a note's descendants: a ten-way tree and a
// chain, of 1,000 and 10,000 notes, the names measured as a pane measures them (bounds
// included). And a chart whose one child is collapsed over 5,000 children, beside the chart
// of that child alone.

#include "hypertext/Larch.h"
#include "map/render/ChartLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/MapLayout.h"
#include "map/render/MapLayoutInterface.h"
#include "map/render/TreemapLayoutPolicy.h"
#include "model/CNode.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Pane : MapLayoutInterface {
    explicit Pane(int m) : margin(m) {}
    void NewBounds(const SRect&, long, long) override {}
    int GetMargin() const override { return margin; }
    int BottomMargin() const override { return 0; }
    int margin;
};

constexpr int kNames = 200;

enum Shape { kTenWay = 0, kChain = 1, kCollapsed = 2, kAlone = 3 };

// The viewed note is the root's one child; its descendants take the shape.
struct Document {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    Node* viewed = nullptr;
    Node* folded = nullptr; // the collapsed note of the collapsed shape

    Document(Shape shape, int notes) {
        StChanges batch(larch.get());
        auto make = [&](Node* parent, int i) {
            // Names repeat, as a document's do, so that the text cache holds them all in
            // both sizes and the pass's own cost is compared.
            const std::string name = "Note " + std::to_string(i % kNames);
            return CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, false);
        };
        viewed = make(larch->Root(), 0);
        switch (shape) {
        case kTenWay: {
            std::vector<Node*> all{viewed};
            for (int i = 1; i < notes; ++i)
                all.push_back(make(all[std::size_t((i - 1) / 10)], i));
            break;
        }
        case kChain: {
            Node* last = viewed;
            for (int i = 1; i < notes; ++i)
                last = make(last, i);
            break;
        }
        case kCollapsed:
        case kAlone:
            folded = make(viewed, 1);
            if (shape == kCollapsed)
                for (int i = 0; i < notes; ++i)
                    make(folded, i + 2);
            break;
        }
    }
};

Document& Shared(Shape shape, int notes) {
    static std::map<std::pair<int, int>, std::unique_ptr<Document>> documents;
    auto& document = documents[{shape, notes}];
    if (!document)
        document = std::make_unique<Document>(shape, notes);
    return *document;
}

template <typename Policy>
void Pass(benchmark::State& state, Shape shape, int margin, const SRect& frame) {
    Document& document = Shared(shape, int(state.range(0)));
    Pane pane(margin);
    Policy policy;
    LayoutMap map;
    SPoint origin;
    MapLayout first(&pane, &policy, nullptr, nullptr);
    first.SetScale(36);
    first.Layout(document.viewed, map, frame);
    if (document.folded && shape == kCollapsed)
        map.Get(document.folded)->expanded = 0;
    for (auto _ : state) {
        MapLayout pass(&pane, &policy, nullptr, nullptr);
        pass.SetScale(36);
        pass.Layout(document.viewed, map, frame);
        pass.CalculateBounds(map, origin, frame);
        benchmark::DoNotOptimize(map.size());
    }
    state.counters["records"] = double(map.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ChartTenWay(benchmark::State& state) {
    Pass<ChartLayoutPolicy>(state, kTenWay, 10, SRect(0, 0, 800, 600));
}
void ChartChain(benchmark::State& state) {
    Pass<ChartLayoutPolicy>(state, kChain, 10, SRect(0, 0, 800, 600));
}
void ChartCollapsed(benchmark::State& state) {
    Pass<ChartLayoutPolicy>(state, kCollapsed, 10, SRect(0, 0, 800, 600));
}
void ChartAlone(benchmark::State& state) {
    Pass<ChartLayoutPolicy>(state, kAlone, 10, SRect(0, 0, 800, 600));
}
// A frame large enough that every note of the ten-way tree gets its slice.
void TreemapTenWay(benchmark::State& state) {
    Pass<TreemapLayoutPolicy>(state, kTenWay, 0, SRect(0, 0, 30000, 30000));
}
void TreemapChain(benchmark::State& state) {
    Pass<TreemapLayoutPolicy>(state, kChain, 0, SRect(0, 0, 30000, 30000));
}

} // namespace

BENCHMARK(ChartTenWay)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartCollapsed)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChartAlone)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TreemapTenWay)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TreemapChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
