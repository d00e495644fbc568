// The statistics of a document of 100,000 notes (a 10-way tree, each note a short text) and
// 300,000 links (some of them guarded text links), beside one plain walk over the same notes
// and links that reads what the statistics read of each: its children, text and links.

#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "toolbox/sys/Clock.h"
#include "windows/secondary/Study.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kNotes = 100000;
constexpr int kLinksPerNote = 3;
constexpr int kFanOut = 10;

struct Document {
    Larch larch{nullptr};
    std::vector<CNode*> notes;

    Document() {
        toolbox::Clock::Freeze(1000000, 0);
        std::vector<Node*> parents{larch.Root()};
        std::size_t next = 0;
        StChanges batch(&larch);
        for (int i = 0; i < kNotes; ++i) {
            Node* parent = parents[next];
            CNode* n = CNode::Create("n", parent, parent->YoungestSon(), double(i % 50),
                                     double(i / 50), true);
            n->SetText(i % 3 ? "a few words of text" : "");
            notes.push_back(n);
            parents.push_back(n);
            if (parent->ChildCount() == kFanOut)
                ++next;
        }
        for (int i = 0; i < kNotes; ++i) {
            for (int k = 1; k <= kLinksPerNote; ++k) {
                LinkRecord r;
                r.mSource = notes[std::size_t(i)];
                r.mDest = notes[std::size_t((i * 7 + k * 13) % kNotes)];
                if (k == 1) {
                    r.mSourceStart = 0;
                    r.mSourceLength = 1;
                }
                if (Link* link = larch.CreateLink(r); link && k == 2)
                    link->SetGuard("$A & $B | $C");
            }
        }
    }
};

Document& Shared() {
    static Document document;
    return document;
}

// What the statistics read, each once: the tree's children and texts, and the links' guards.
void BM_WalkNotesAndLinks(benchmark::State& state) {
    Document& d = Shared();
    for (auto _ : state) {
        long sum = 0;
        for (Node* n = d.larch.Root(); n; n = n->Next())
            sum += n->ChildCount() + n->TextSize();
        for (const Link* link : d.larch.Links()->All())
            sum += long(link->Guard().size()) + (link->IsTextLink() ? 1 : 0);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["links"] = double(d.larch.Links()->size());
}
BENCHMARK(BM_WalkNotesAndLinks)->Unit(benchmark::kMillisecond);

void BM_DocumentStatistics(benchmark::State& state) {
    Document& d = Shared();
    for (auto _ : state) {
        Study study;
        study.For(&d.larch);
        benchmark::DoNotOptimize(study.Line());
    }
}
BENCHMARK(BM_DocumentStatistics)->Unit(benchmark::kMillisecond);

} // namespace
