// A document of 100,000 notes and 300,000 links between them: listing the links from and to
// every note (served from the lists kept for each end),
// and adding and then removing 10,000 links.

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Node.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Times reading and changing the links of one large random graph. The benchmarks share a single
// Document, built on the first call to Shared, ahead of the timed loop, so what one leaves behind
// the next one meets. Listing adds no links, and the churn deletes each link it adds, which keeps
// the count at kLinks.
constexpr int kNotes = 100000;
constexpr int kLinks = 300000;
constexpr int kChurn = 10000;

struct Document {
    std::unique_ptr<Hypertext> model = std::make_unique<Hypertext>(nullptr);
    std::vector<Node*> notes;

    Document() {
        StChanges batch(model.get());
        Node* root = model->Root();
        Node* after = nullptr;
        for (int i = 0; i < kNotes; ++i) {
            // Lays the notes out 50 to a row: note 120 goes to (20, 2).
            after = Node::Create("n", root, after, double(i % 50), double(i / 50));
            notes.push_back(after);
        }
        // The fixed seed gives the same links on every run.
        std::mt19937 random(7);
        for (int i = 0; i < kLinks; ++i)
            Join(random);
    }
    // Both ends are drawn independently, so a note may link to itself and a pair may be joined
    // twice.
    Link* Join(std::mt19937& random) {
        std::uniform_int_distribution<int> pick(0, kNotes - 1);
        LinkRecord r;
        r.mSource = notes[std::size_t(pick(random))];
        r.mDest = notes[std::size_t(pick(random))];
        r.mName = "next";
        return model->CreateLink(r);
    }
};

Document& Shared() {
    static Document document;
    return document;
}

// With fresh false, a pass reuses the lists that earlier passes left; if there are none yet, the
// first pass also pays for building them.
void ListEveryNotesLinks(benchmark::State& state, bool fresh) {
    Document& document = Shared();
    LinkManager* links = document.model->Links();
    for (auto _ : state) {
        if (fresh) {
            // Dropping the lists makes this pass build them again.
            state.PauseTiming();
            // Done with the clock stopped, so only the rebuilding is timed, not the dropping.
            links->VisibilityChanged(nullptr);
            state.ResumeTiming();
        }
        std::size_t total = 0;
        for (Node* n : document.notes)
            total += links->ListLinksFrom(n, 0).size() + links->ListLinksTo(n, 0).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kNotes);
}

void BM_ListLinksOfEveryNoteFirstPass(benchmark::State& state) { ListEveryNotesLinks(state, true); }
BENCHMARK(BM_ListLinksOfEveryNoteFirstPass)->Unit(benchmark::kMillisecond);

void BM_ListLinksOfEveryNote(benchmark::State& state) { ListEveryNotesLinks(state, false); }
BENCHMARK(BM_ListLinksOfEveryNote)->Unit(benchmark::kMillisecond);

void BM_AddAndRemoveLinks(benchmark::State& state) {
    Document& document = Shared();
    std::mt19937 random(11);
    std::vector<Link*> added;
    added.reserve(kChurn);
    for (auto _ : state) {
        // Made inside the loop, so each pass closes its own batch, after the deletions and within
        // the timing.
        StChanges batch(document.model.get());
        for (int i = 0; i < kChurn; ++i)
            added.push_back(document.Join(random));
        for (Link* link : added)
            delete link;
        // The pointers are dead by now; left in place, the next pass would delete them again.
        added.clear();
    }
    // One item is a link both added and removed.
    state.SetItemsProcessed(state.iterations() * kChurn);
}
BENCHMARK(BM_AddAndRemoveLinks)->Unit(benchmark::kMillisecond);

} // namespace
