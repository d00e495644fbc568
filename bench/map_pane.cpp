// The application's map pane showing a container of 1,000 notes with 3,000 links among them,
// alone in its document or in one of 100,000 notes and 300,000 links: one layout pass of the
// pane, and the pass that follows the rename of one of the shown notes. What the pane shows
// is the same in both documents, so the pass should cost the same.

#include "map_window.h"

#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "model/CNode.h"
#include "model/LinkRecord.h"
#include "views/HypertextView.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kShown = 1000;
constexpr int kLinksEach = 3;

// Notes linked three times each to random notes of their own group.
void Fill(Larch& larch, Node* parent, int count, unsigned seed) {
    std::vector<Node*> group;
    group.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        CNode* n = CNode::Create("n", parent, parent->YoungestSon(), double(i % 40) * 5,
                                 double(i / 40) * 3, false);
        n->SetDouble("Width", 4);
        n->SetDouble("Height", 2);
        group.push_back(n);
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, group.size() - 1);
    for (Node* from : group)
        for (int k = 0; k < kLinksEach; ++k) {
            LinkRecord r;
            r.mSource = from;
            r.mDest = group[pick(random)];
            larch.CreateLink(r);
        }
}

struct Scene {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    Prefs prefs{nullptr};
    std::unique_ptr<bench::MapWindow> viewer;
    Node* shown = nullptr;
    MapPane* pane = nullptr;

    explicit Scene(int notes) {
        {
            StChanges batch(larch.get());
            Node* root = larch->Root();
            shown = CNode::Create("shown", root, nullptr, 0, 0, false);
            Fill(*larch, shown, kShown, 11);
            if (notes > kShown) {
                Node* rest = CNode::Create("rest", root, shown, 0, 0, false);
                Fill(*larch, rest, notes - kShown, 12);
            }
        }
        viewer = bench::MapWindow::Showing(larch.get(), shown, prefs, true);
        pane = viewer->pane;
    }
    ~Scene() { viewer.reset(); }
};

void PaneLayoutPass(benchmark::State& state) {
    Scene& scene = bench::SharedScene<Scene>(int(state.range(0)));
    for (auto _ : state)
        scene.pane->Layout(false);
    state.counters["links"] = double(scene.pane->GetLinks().size());
}

void PaneLayoutAfterRename(benchmark::State& state) {
    Scene& scene = bench::SharedScene<Scene>(int(state.range(0)));
    Node* renamed = scene.shown->Son();
    int i = 0;
    for (auto _ : state) {
        renamed->SetName(++i % 2 ? "renamed" : "n");
        scene.pane->Layout(false);
    }
    state.counters["links"] = double(scene.pane->GetLinks().size());
}

} // namespace

BENCHMARK(PaneLayoutPass)->Arg(kShown)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PaneLayoutAfterRename)->Arg(kShown)->Arg(100000)->Unit(benchmark::kMillisecond);
