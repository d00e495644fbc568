// Printing the application's map window of 1,000 and 10,000 notes to PDF at 300 dots per
// inch, against a cold paint of the same map at the same scale: the pane lent to the same
// printout, laid out for printing, and every page of it painted with the painter's layers made
// afresh, into the printout's port, with no PDF made.

#include "interface_resources.h"
#include "map_window.h"

#include "app/Prefs.h"
#include "document/LarchDoc.h"
#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "map/pane/MapPane.h"
#include "map/views/LarchMapView.h"
#include "model/CNode.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/LPlaceholder.h"
#include "toolbox/framework/LPrintout.h"
#include "toolbox/gfx/QuickDraw.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

// A document of notes in rows of 100, shown whole in the application's map window.
struct Scene {
    Larch larch{nullptr};
    LarchDoc* doc = nullptr;
    MapView* window = nullptr;

    explicit Scene(int notes) {
        bench::LoadInterface();
        LarchMapView::Register();
        doc = LarchDoc::Create(nullptr);
        larch.SetDocument(doc);
        larch.GetPreferences()->mMapEnacted = 0;
        {
            StChanges batch(&larch);
            Node* root = larch.Root();
            for (int i = 0; i < notes; ++i) {
                CNode* n =
                    CNode::Create(("Note " + std::to_string(i)).c_str(), root, root->YoungestSon(),
                                  double(i % 100) * 5.0, double(i / 100) * 3.0, false);
                n->SetDouble("Width", 4);
                n->SetDouble("Height", 2);
                // Printing draws no shadows: neither does the paint it is held against.
                n->SetBoolean("Shadow", false);
            }
        }
        window = MapView::CreateFrom(MapView::kWindowID, &larch, larch.Root(), doc);
    }
};

// Kept to the end of the program, past the services its document started.
Scene& SceneOf(int notes) { return bench::LastingScene<Scene>(notes); }

// The pages go to the headless printer, which the dialog confirmed.
void ConfirmPrinting(toolbox::PrintSpec& spec) {
    auto& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    display.QueuePrintAnswer(true);
    toolbox::PrintSession(spec).ShowPrintDialog("map");
}

void MapPrinted(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    toolbox::PrintSpec* spec = scene.window->GetPrintSpec();
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ConfirmPrinting(*spec);
        state.ResumeTiming();
        scene.window->DoPrint();
        const auto& printed = toolbox::HeadlessDisplay::Get().Printed();
        bytes = printed.empty() ? 0 : printed.back().pdf.size();
    }
    state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(MapPrinted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void MapPaintedColdAtPrintScale(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    MapView* window = scene.window;
    MapPane* pane = window->GetMapPane();
    toolbox::PrintSpec& spec = *window->GetPrintSpec();
    toolbox::PrintSession session(spec);
    session.SetResolution(300);
    const Rect page = session.GetPageRect();
    const SInt16 width = page.right, height = page.bottom;
    auto printout = std::make_unique<LPrintout>(1900);
    printout->ResizeFrameTo(width, height);
    auto* holder = static_cast<LPlaceholder*>(
        printout->AddSubPane(std::make_unique<LPlaceholder>(100, Rect{0, 0, height, width})));
    holder->InstallOccupant(pane);
    // The scale the print job lays the map out at.
    SDimension32 image;
    pane->GetImageSize(image);
    const double standard = window->StandardScale();
    const double toStandard = standard / pane->GetScale();
    const double factor =
        std::min(MapView::PrintFactor(300, long(image.width * toStandard), width),
                 MapView::PrintFactor(300, long(image.height * toStandard), height));
    pane->TemporaryScale(factor * standard);
    pane->Layout(true);
    UInt32 across = 1, down = 1;
    printout->CountPanels(across, down);
    for (auto _ : state) {
        for (UInt32 v = 1; v <= down; ++v)
            for (UInt32 h = 1; h <= across; ++h) {
                GrafPort* port = printout->OwnPort();
                StGrafPortSaver saver(port);
                pane->ScrollToPanel(h, v);
                pane->ViewHasChanged();
                pane->Draw();
            }
    }
    state.counters["pages"] = double(across * down);
    pane->EndTemporaryScale();
    holder->RemoveOccupant();
    pane->Layout(false);
}
BENCHMARK(MapPaintedColdAtPrintScale)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
