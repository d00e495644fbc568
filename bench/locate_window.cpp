// The locate window's list over a document of 100,000 notes with names of mixed case, some
// repeated: filling it (every note taken, aliases and the root left out, sorted without
// regard to case, shown in the list) beside a bare sort of the same notes by the same
// comparison, in the same repetitions. Reports both times and their ratio (the filling should
// take at most 1.5 times the bare sort), and how many times a selection made elsewhere
// rebuilt the list (counted, not timed: it should never).

#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "interface_resources.h"
#include "map/pane/NodeList.h"
#include "model/AttributeValueComparator.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "views/HypertextView.h"
#include "windows/secondary/LocateView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 100000;
constexpr int kSelections = 1000;

const char* const kWords[] = {"apple", "Banana", "cherry", "Date",    "elder",  "Fig",
                              "grape", "Hazel",  "iris",   "Juniper", "kiwi",   "Lemon",
                              "mango", "Nutmeg", "olive",  "Peach",   "quince", "Rowan"};

struct Document {
    HypertextDoc doc{nullptr};
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    HypertextView keeper; // keeps the document open
    std::vector<Node*> notes;
    LocateView* locate = nullptr;

    Document() {
        bench::LoadInterface();
        LocateView::RegisterClass();
        larch->SetDocument(&doc);
        larch->SetSelectionPolicy(new LarchSelectionPolicy(larch.get()));
        std::mt19937 random(13);
        std::uniform_int_distribution<int> word(0, int(std::size(kWords)) - 1);
        {
            StChanges batch(larch.get());
            CNode* group = nullptr;
            CNode* last = nullptr;
            for (int i = 0; i < kNotes; ++i) {
                if (i % 100 == 0) {
                    group = CNode::Create(("Group " + std::to_string(i)).c_str(), larch->Root(),
                                          group, 0, 0, true);
                    notes.push_back(group);
                    last = nullptr;
                }
                // One name in ten repeats another's words.
                const std::string name = std::string(kWords[word(random)]) + " " +
                                         kWords[word(random)] +
                                         (i % 10 == 0 ? "" : " " + std::to_string(random() % 9973));
                last = CNode::Create(name.c_str(), group, last, 0, 0, true);
                notes.push_back(last);
            }
        }
        keeper.ForHypertext(larch.get());
        locate = LocateView::CreateLocateView(larch.get(), larch->Root(), &doc);
    }
    ~Document() {
        locate->DoClose();
        larch->SetDocument(nullptr);
    }
};

using Clock = std::chrono::steady_clock;

void BM_FillBesideBareSort(benchmark::State& state) {
    Document document;
    LocateView* locate = document.locate;
    Clock::duration fillTime{}, sortTime{};
    for (auto _ : state) {
        // The two passes alternate within each repetition, so a busy machine slows both.
        const auto start = Clock::now();
        locate->Set();
        const auto middle = Clock::now();
        std::vector<Node*> sorted = document.notes;
        std::stable_sort(sorted.begin(), sorted.end(), NodeNameComparatorNoCase());
        const auto end = Clock::now();
        benchmark::DoNotOptimize(sorted.data());
        fillTime += middle - start;
        sortTime += end - middle;
    }
    const double runs = double(state.iterations());
    state.counters["rows"] = double(locate->GetNodeList()->CountRows());
    state.counters["fill_ms"] = std::chrono::duration<double, std::milli>(fillTime).count() / runs;
    state.counters["sort_ms"] = std::chrono::duration<double, std::milli>(sortTime).count() / runs;
    state.counters["fill_to_sort"] = double(fillTime.count()) / double(sortTime.count());

    // Selections made elsewhere, counted: each moves a row and fills nothing.
    const unsigned long fills = locate->FillCount();
    for (int i = 0; i < kSelections; ++i)
        document.notes[std::size_t(i) * 97 % document.notes.size()]->Select(false);
    state.counters["rebuilds_per_selection"] =
        double(locate->FillCount() - fills) / double(kSelections);
}

} // namespace

BENCHMARK(BM_FillBesideBareSort)->Unit(benchmark::kMillisecond)->MinTime(2.0);
