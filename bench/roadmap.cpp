// A roadmap open on a note of 1,000 links, in documents of 10,000 and 100,000 notes: the cost
// of a change notice about another note (a link of its own changed), which the roadmap answers
// by looking at the shown note's own links only, so it should not grow with the document.

#include "map/pane/Roadmap.h"
#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "interface_resources.h"
#include "model/LinkRecord.h"
#include "model/Node.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kShownLinks = 1000;
constexpr unsigned long kLinksChanged = 0x20;

struct Document {
    HypertextDoc doc{nullptr};
    HypertextView keeper; // keeps the document open
    std::vector<Node*> notes;
    Roadmap* roadmap = nullptr;

    explicit Document(int size) {
        bench::LoadInterface();
        Roadmap::RegisterClass();
        doc.Views()->Add(&keeper);
        Hypertext* model = doc.GetHypertext();
        std::mt19937 random(11);
        {
            StChanges batch(model);
            Node* after = nullptr;
            for (int i = 0; i < size; ++i) {
                after = Node::Create("n", model->Root(), after, double(i % 50), double(i / 50));
                notes.push_back(after);
            }
            std::uniform_int_distribution<int> pick(1, size - 1);
            for (int i = 0; i < kShownLinks; ++i) {
                Node* other = notes[std::size_t(pick(random))];
                Join(i % 2 ? notes[0] : other, i % 2 ? other : notes[0]);
            }
            // Every other note has a link or two of its own.
            for (int i = 0; i < size; ++i)
                Join(notes[std::size_t(pick(random))], notes[std::size_t(pick(random))]);
        }
        roadmap = Roadmap::Create(model, notes[0], &doc);
    }
    void Join(Node* from, Node* to) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        doc.GetHypertext()->CreateLink(r);
    }
};

// Made once a size and kept to the end: the roadmap belongs to the framework by then.
Document& Shared(int size) {
    static std::map<int, Document*> documents;
    Document*& document = documents[size];
    if (!document)
        document = new Document(size);
    return *document;
}

void ChangeNoticeForAnotherNote(benchmark::State& state) {
    Document& document = Shared(int(state.range(0)));
    Hypertext* model = document.doc.GetHypertext();
    // A note that is none of the shown note's ends.
    Node* other = document.notes.back();
    for (Node* n : document.notes)
        if (!document.roadmap->IsInView(n)) {
            other = n;
            break;
        }
    for (auto _ : state)
        model->Changed(other, kLinksChanged);
    state.counters["sources"] = double(document.roadmap->Inbound().size());
    state.counters["destinations"] = double(document.roadmap->Outbound().size());
}

} // namespace

BENCHMARK(ChangeNoticeForAnotherNote)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
