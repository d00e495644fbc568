// The inspector open on a document of 100,000 notes (and of 1,000, to show the document's size
// does not count), its fill, border, shadow and badge panels made. "ColourChange": one
// selected note's colour changes and the palette rebuilds, with 10 or 1,000 notes selected;
// the cost grows with the selection, not with the document. "ColourEveryNote" and
// "SelectAll" change all 100,000 notes in one action or one selection: each must cost one
// rebuild ("rebuilds" per pass), never one per note.

#include "actions/BundleAttributeAction.h"
#include "growth.h"
#include "hypertext/SelectionPolicy.h"
#include "document/LarchDoc.h"
#include "hypertext/Hypertext.h"
#include "interface_resources.h"
#include "linked_document.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/InspectorView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// The palette, counting its rebuilds.
struct CountingInspector : InspectorView {
    long rebuilds = 0;
    using InspectorView::InspectorView;
    void Set() override {
        ++rebuilds;
        InspectorView::Set();
    }
};

// An application document, whose attribute table tells the views of appearance changes.
struct Document {
    LarchDoc* doc = nullptr;
    std::vector<Node*> notes;
    CountingInspector* inspector = nullptr;

    explicit Document(int size) {
        bench::LoadInterface();
        doc = LarchDoc::Create(nullptr);
        {
            StChanges batch(Model());
            Node* after = nullptr;
            for (int i = 0; i < size; ++i) {
                after = Node::Create("n", Model()->Root(), after, double(i % 50), double(i / 50));
                notes.push_back(after);
            }
        }
        InspectorView::Register();
        toolbox::PaneRegistry::Get().RegisterWindow(
            InspectorView::class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<CountingInspector>(r, super);
            });
        inspector = static_cast<CountingInspector*>(InspectorView::Create(Model(), doc));
        for (int tab = 3; tab >= 1; --tab)
            inspector->ShowPanel(tab);
    }
    Hypertext* Model() const { return doc->GetHypertext(); }
    void Select(int count) {
        NodeVector chosen;
        for (int i = 0; i < count; ++i)
            chosen.push_back(notes[std::size_t(i)]);
        Model()->Selection()->SetSelection(chosen, false);
        inspector->LayoutIfNeeded();
    }
};

// The document size and the number of notes selected.
void ColourChange(benchmark::State& state) {
    Document& document = bench::Shared<Document>(int(state.range(0)));
    document.Select(int(state.range(1)));
    const long before = document.inspector->rebuilds;
    double seconds = 0;
    bool red = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        document.notes[0]->Set("Color", std::string((red = !red) ? "red" : "blue"));
        document.inspector->LayoutIfNeeded();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["rebuilds"] =
        double(document.inspector->rebuilds - before) / double(state.iterations());
    bench::ReportGrowth(state, "colour change, selection " + std::to_string(state.range(1)),
                        state.range(0), seconds / double(state.iterations()));
}

void ColourEveryNote(benchmark::State& state) {
    Document& document = bench::Shared<Document>(int(state.range(0)));
    document.Select(10);
    NodeVector all;
    for (Node* n : document.notes)
        all.push_back(n);
    const long before = document.inspector->rebuilds;
    bool red = false;
    for (auto _ : state) {
        document.doc->PostAction(new BundleColorAction(all, (red = !red) ? "red" : "blue"));
        document.inspector->LayoutIfNeeded();
    }
    state.counters["rebuilds"] =
        double(document.inspector->rebuilds - before) / double(state.iterations());
}

void SelectAll(benchmark::State& state) {
    Document& document = bench::Shared<Document>(int(state.range(0)));
    const long before = document.inspector->rebuilds;
    bool all = false;
    for (auto _ : state)
        document.Select((all = !all) ? int(document.notes.size()) : 1);
    state.counters["rebuilds"] =
        double(document.inspector->rebuilds - before) / double(state.iterations());
}

} // namespace

BENCHMARK(ColourChange)
    ->Args({1000, 10})
    ->Args({1000, 1000})
    ->Args({100000, 10})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ColourEveryNote)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(SelectAll)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(4);
