// A roadmap open on a note of 1,000 links, in documents of 10,000 and 100,000 notes: the cost
// of a change notice about another note (a link of its own changed), which the roadmap answers
// by looking at the shown note's own links only, so it should not grow with the document.

#include "map/pane/Roadmap.h"
#include "linked_document.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kShownLinks = 1000;
constexpr unsigned long kLinksChanged = 0x20;

struct Document : bench::LinkedDocument {
    Roadmap* roadmap = nullptr;

    explicit Document(int size) : LinkedDocument(size) {
        Roadmap::RegisterClass();
        {
            StChanges batch(Model());
            for (int i = 0; i < kShownLinks; ++i) {
                Node* other = Pick();
                Join(i % 2 ? notes[0] : other, i % 2 ? other : notes[0]);
            }
        }
        // Every other note has a link or two of its own.
        JoinAtRandom(size);
        roadmap = Roadmap::Create(Model(), notes[0], &doc);
    }
};

void ChangeNoticeForAnotherNote(benchmark::State& state) {
    Document& document = bench::Shared<Document>(int(state.range(0)));
    // A note that is none of the shown note's ends.
    Node* other = document.Outside(*document.roadmap);
    for (auto _ : state)
        document.Model()->Changed(other, kLinksChanged);
    state.counters["sources"] = double(document.roadmap->Inbound().size());
    state.counters["destinations"] = double(document.roadmap->Outbound().size());
}

} // namespace

BENCHMARK(ChangeNoticeForAnotherNote)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
