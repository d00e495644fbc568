// Drops on a map and drags out of it: a folder of text files dropped twice (the second drop
// finds each file's note by name and replaces only changed texts), and 249 notes dragged out
// with their clipping, against writing the same clipping alone.

#include "document/LarchWriter.h"
#include "map/pane/NodeDragTask.h"
#include "map_window.h"
#include "model/NodeVector.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Files.h"
#include "views/DragFlavors.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// A folder of that many short text files, made once for each size and kept for the run.
const std::string& FolderOf(int files) {
    static std::map<int, std::string> folders;
    auto& folder = folders[files];
    if (folder.empty()) {
        std::string pattern = "/tmp/qfbench-folder.XXXXXX";
        folder = ::mkdtemp(pattern.data());
        for (int i = 0; i < files; ++i)
            std::ofstream(folder + "/note " + std::to_string(i) + ".txt")
                << "The text of note " << i << "\nwith a second line.\n";
    }
    return folder;
}

void BM_FolderDroppedTwice(benchmark::State& state) {
    const std::string& folder = FolderOf(int(state.range(0)));
    HFSFlavor info;
    info.fileSpec = FSSpec::FromPath(folder);
    for (auto _ : state) {
        state.PauseTiming();
        Larch larch(nullptr);
        Prefs prefs(nullptr);
        auto window = bench::MapWindow::Showing(&larch, larch.Root(), prefs, false);
        window->pane->Layout(false);
        toolbox::DragReference drag;
        drag.AddFlavor(drag.AddItem().reference, kFileFlavor, info.Bytes());
        drag.SetFromThisProcess(false);
        drag.SetMouseLocation(Point{300, 400});
        state.ResumeTiming();
        for (int twice = 0; twice < 2; ++twice)
            toolbox::HeadlessDisplay::Get().DropOn(*window->pane, drag);
        state.PauseTiming();
        toolbox::HeadlessDisplay::Get().Reset();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FolderDroppedTwice)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// 249 notes with a line of text each under the root, all selected.
struct DraggedNotes {
    Larch larch{nullptr};
    Prefs prefs{nullptr};
    std::unique_ptr<bench::MapWindow> window;
    NodeVector notes;
    DraggedNotes() {
        Node* root = larch.Root();
        for (int i = 0; i < 249; ++i) {
            CNode* n = CNode::Create(("note " + std::to_string(i)).c_str(), root,
                                     root->YoungestSon(), (i % 20) * 3.0, (i / 20) * 2.0, true);
            n->SetText("Some text of the note, a line long.");
            notes.Add(n);
        }
        window = bench::MapWindow::Showing(&larch, root, prefs, false);
        window->pane->Layout(false);
        window->pane->FocusDraw();
    }
};

void BM_DragOut249Notes(benchmark::State& state) {
    DraggedNotes dragged;
    for (auto _ : state) {
        NodeDragTask task(EventRecord{}, dragged.notes[0], SRect(0, 0, 60, 20), SPoint(5, 5),
                          nullptr, dragged.notes);
        task.DoDrag();
        state.PauseTiming();
        toolbox::HeadlessDisplay::Get().Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DragOut249Notes)->Unit(benchmark::kMillisecond);

void BM_ClippingOf249Notes(benchmark::State& state) {
    DraggedNotes dragged;
    for (auto _ : state) {
        std::ostringstream out;
        LarchWriter(&dragged.larch).ToClip(out, dragged.notes);
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_ClippingOf249Notes)->Unit(benchmark::kMillisecond);

} // namespace
