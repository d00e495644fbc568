// A map of 1,000 and of 100,000 notes, three links from each, a tenth of them drawn as
// miniatures inside containers: one whole layout pass (placing the notes, the image bounds
// and the origin shift, collecting and routing the links as curves).

#include "hypertext/Larch.h"
#include "map/render/BezierLinkPolicy.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/LayoutMap.h"
#include "map/render/MapLayout.h"
#include "map/render/MapLayoutInterface.h"
#include "model/CNode.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kLinksEach = 3;
// Sets both roles by index: from 10 on, each i ending in 0 is a miniature, and each i ending in 1
// becomes the next container.
constexpr int kMiniatureEvery = 10;

// Answers the layout with fixed margins and ignores reported bounds, so the pane holds no state
// between passes.
struct Pane : MapLayoutInterface {
    void NewBounds(const SRect&, long, long) override {}
    int GetMargin() const override { return -1; }
    int BottomMargin() const override { return 0; }
};

struct Document {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);

    // Needs at least one note, because the range for picking link ends runs to all.size() - 1.
    explicit Document(int notes) {
        std::vector<Node*> all;
        StChanges batch(larch.get());
        Node* root = larch->Root();
        Node* container = nullptr;
        for (int i = 0; i < notes; ++i) {
            // Note 0 goes under the root, as no container exists yet; note 10 goes into note 1,
            // note 20 into note 11.
            const bool mini = container && i % kMiniatureEvery == 0;
            Node* parent = mini ? container : root;
            // Rows of 300, with steps of 5 by 3 around notes of 4 by 2, leave a gap of one unit:
            // note 301 is at (5, 3).
            CNode* n = CNode::Create("n", parent, parent->YoungestSon(), double(i % 300) * 5,
                                     double(i / 300) * 3, false);
            n->SetDouble("Width", 4);
            n->SetDouble("Height", 2);
            if (!mini && i % kMiniatureEvery == 1)
                container = n;
            all.push_back(n);
        }
        // The fixed seed repeats the same picks on each run with the same standard library. A note
        // may draw itself or the same target twice.
        std::mt19937 random(11);
        std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
        for (Node* from : all) {
            for (int k = 0; k < kLinksEach; ++k) {
                LinkRecord r;
                r.mSource = from;
                r.mDest = all[pick(random)];
                r.mName = "next";
                larch->CreateLink(r);
            }
        }
    }
};

// Builds the document on the first request for a size and keeps it until exit, so repeated calls
// of the benchmark don't rebuild it.
Document& Shared(int notes) {
    static std::map<int, std::unique_ptr<Document>> documents;
    auto& document = documents[notes];
    if (!document)
        document = std::make_unique<Document>(notes);
    return *document;
}

void LayoutPass(benchmark::State& state) {
    Document& document = Shared(int(state.range(0)));
    Pane pane;
    LarchMapLayoutPolicy policy(6);
    BezierLinkPolicy linkPolicy;
    // The map, links and origin outlive the iterations, so later passes start from the previous
    // pass's results; only the first starts empty.
    LayoutMap map;
    LinkInfoList links;
    const SRect frame(0, 0, 800, 600);
    SPoint origin;
    for (auto _ : state) {
        MapLayout pass(&pane, &policy, nullptr, nullptr);
        pass.SetScale(36);
        pass.CleanupLinks(links);
        map.CleanupDeletedNodes(document.larch.get());
        pass.Layout(document.larch->Root(), map, frame);
        pass.CalculateBounds(map, origin, frame);
        // The shift comes before the routing, so that links are laid between the notes' final
        // places.
        map.Offset(origin.x, origin.y);
        links = pass.LayoutLinks(map, document.larch->Links()->All(), &linkPolicy);
        benchmark::DoNotOptimize(links.data());
    }
    state.counters["links"] = double(links.size());
    // Items are notes, not links.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(LayoutPass)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
