// A links window open on a note of 12 outbound links, in documents of 1,000 and 100,000 notes
// with three links a note (300,000 links in the larger): the cost of a links change reported
// for another note, which the window answers by listing its own note's links again. It reads
// only that note's links, so the cost should not grow with the document: compare the two.

#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "interface_resources.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "windows/secondary/CLinkView.h"
#include "windows/secondary/LinkList.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kShownLinks = 12;
constexpr int kLinksPerNote = 3;
constexpr unsigned long kLinksChanged = 0x20;

struct Document {
    HypertextDoc doc{nullptr};
    HypertextView keeper; // keeps the document open
    std::vector<Node*> notes;
    CLinkView* window = nullptr;

    explicit Document(int size) {
        bench::LoadInterface();
        CLinkView::RegisterClass();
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
            for (int i = 0; i < kShownLinks; ++i)
                Join(notes[0], notes[std::size_t(pick(random))]);
            for (int i = 0; i < size * kLinksPerNote - kShownLinks; ++i)
                Join(notes[std::size_t(pick(random))], notes[std::size_t(pick(random))]);
        }
        window = CLinkView::CreateLinkView(model, notes[0], &doc);
        window->GetList()->SelectCell(STableCell(3, 1));
    }
    void Join(Node* from, Node* to) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        doc.GetHypertext()->CreateLink(r);
    }
};

// Made once a size and kept to the end: the window belongs to the framework by then.
Document& Shared(int size) {
    static std::map<int, Document*> documents;
    Document*& document = documents[size];
    if (!document)
        document = new Document(size);
    return *document;
}

void LinksChangeForAnotherNote(benchmark::State& state) {
    Document& document = Shared(int(state.range(0)));
    Hypertext* model = document.doc.GetHypertext();
    Node* other = document.notes.back();
    for (Node* n : document.notes)
        if (!document.window->IsInView(n)) {
            other = n;
            break;
        }
    for (auto _ : state)
        model->Changed(other, kLinksChanged);
    state.counters["rows"] = double(document.window->GetList()->CountRows());
    state.counters["links"] = double(document.notes.size() * kLinksPerNote);
}

} // namespace

BENCHMARK(LinksChangeForAnotherNote)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
