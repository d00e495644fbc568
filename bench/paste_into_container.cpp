// Pasting many notes at once into a container whose map frame bounds them: 1,000 and 10,000
// notes pasted after the last of the container's 1,000 children, in a frame wide enough for
// the whole row, and in one a hundred notes wide, where the row goes on in rows below. Every
// pasted note is placed clear of the children and of the notes pasted before it.

#include "actions/NodePasteAction.h"
#include "document/LarchWriter.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "toolbox/sys/Memory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

constexpr int kChildren = 1000;
constexpr double kNoteWidth = 2.0, kNoteHeight = 1.0;

CNode* MakeNote(const std::string& name, Node* parent, double x, double y) {
    CNode* note = CNode::Create(name.c_str(), parent, parent->YoungestSon(), x, y, true);
    note->SetDouble("Width", kNoteWidth);
    note->SetDouble("Height", kNoteHeight);
    return note;
}

// A container of 1,000 children in a grid, the last of them under the grid's left end so the
// pasted row goes on right of it, and the clipping of that many notes from the top level.
struct FilledContainer {
    Larch larch{nullptr};
    Node* container = nullptr;
    Node* elder = nullptr;
    std::string clip;

    FilledContainer(int pasted, bool inRows) {
        Node* root = larch.Root();
        // Shown at its own scale, its frame runs from -10 across to the row's end, or to 250,
        // and down to 60, or to 210 for a hundred rows of pasted notes.
        const double across = inRows ? 260 : pasted * (kNoteWidth + 0.5) + 200;
        const double down = inRows ? 222 : 72;
        container = MakeNote("Box", root, 0, 0);
        container->SetDouble("Width", across);
        container->SetDouble("Height", down);
        container->SetDouble("InteriorScale", 1);
        container->SetDouble("TitleHeight", 1);
        container->SetDouble("MapScrollX", across / 2 - 10);
        container->SetDouble("MapScrollY", down / 2 - 10);
        for (int i = 0; i + 1 < kChildren; ++i)
            MakeNote("child " + std::to_string(i), container, (i % 50) * 3.0, (i / 50) * 2.0);
        elder = MakeNote("last", container, 0, 45);
        NodeVector sources;
        for (int i = 0; i < pasted; ++i)
            sources.Add(MakeNote("pasted " + std::to_string(i), root, (i % 100) * 2.5,
                                 100 + (i / 100) * 1.5));
        std::ostringstream out;
        LarchWriter(&larch).ToClip(out, sources);
        clip = out.str();
        for (int i = 0; i < sources.size(); ++i)
            delete sources[i];
    }
};

void Paste(benchmark::State& state, bool inRows) {
    const int pasted = int(state.range(0));
    FilledContainer filled(pasted, inRows);
    StHandleBlock clip(NewHandleFrom(filled.clip));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        NodePasteAction paste(clip.Get(), filled.container, filled.elder);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (int(paste.Pasted().size()) != pasted)
            state.SkipWithError("the clipping did not paste whole");
        while (filled.container->YoungestSon() != filled.elder)
            delete filled.container->YoungestSon();
        state.ResumeTiming();
    }
    bench::ReportGrowth(state, inRows ? "rows" : "row", pasted,
                        seconds / double(state.iterations()));
    state.SetItemsProcessed(state.iterations() * pasted);
}

void BM_PasteManyNotesIntoBoundedContainer(benchmark::State& state) { Paste(state, false); }
BENCHMARK(BM_PasteManyNotesIntoBoundedContainer)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

void BM_PasteManyNotesIntoRowsOfBoundedContainer(benchmark::State& state) { Paste(state, true); }
BENCHMARK(BM_PasteManyNotesIntoRowsOfBoundedContainer)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
