// A links window open on a note of 12 outbound links, in documents of 1,000 and 100,000 notes
// with three links a note (300,000 links in the larger): the cost of a links change reported
// for another note, which the window answers by listing its own note's links again. It reads
// only that note's links, so the cost should not grow with the document: "growth_from_1000"
// compares the two.

#include "growth.h"
#include "linked_document.h"
#include "windows/secondary/CLinkView.h"
#include "windows/secondary/LinkList.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kShownLinks = 12;
constexpr int kLinksPerNote = 3;
constexpr unsigned long kLinksChanged = 0x20;

struct Document : bench::LinkedDocument {
    CLinkView* window = nullptr;

    explicit Document(int size) : LinkedDocument(size) {
        CLinkView::RegisterClass();
        {
            StChanges batch(Model());
            for (int i = 0; i < kShownLinks; ++i)
                Join(notes[0], Pick());
        }
        JoinAtRandom(size * kLinksPerNote - kShownLinks);
        window = CLinkView::CreateLinkView(Model(), notes[0], &doc);
        window->GetList()->SelectCell(STableCell(3, 1));
    }
};

void LinksChangeForAnotherNote(benchmark::State& state) {
    Document& document = bench::Shared<Document>(int(state.range(0)));
    Node* other = document.Outside(*document.window);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        document.Model()->Changed(other, kLinksChanged);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (document.window->GetList()->CountRows() != kShownLinks)
        state.SkipWithError("the window lost its links");
    state.counters["links"] = double(document.notes.size() * kLinksPerNote);
    bench::ReportGrowth(state, "links change", state.range(0),
                        seconds / double(state.iterations()));
}

} // namespace

BENCHMARK(LinksChangeForAnotherNote)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
