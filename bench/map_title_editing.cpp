// Renaming a note in place: the title editor opens on a note of a map of 1,000 notes, ten
// characters are typed and Return commits them, in a document of 1,000 notes and in one of
// 100,000 whose other notes lie outside the map. Target: the larger document at most 1.5
// times the smaller, as the edit lays the map out once and the rename walks no document.

#include "app/Prefs.h"
#include "foundation/Change.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "interface_resources.h"
#include "map/pane/CMapPane.h"
#include "model/CNode.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LStream.h"
#include "views/HypertextView.h"
#include "windows/text/Editor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int kShown = 1000;

struct EditingWindow : HypertextView {
    MapPane* pane = nullptr;
    EditingWindow() : HypertextView(1, "map", Rect{40, 40, 640, 840}) {}
    MapPane* GetMapPane() const override { return pane; }
};

// A document of `notes` notes: a container whose 1,000 children the map shows, and the rest
// in a second container beside it.
struct Scene {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    Prefs prefs{nullptr};
    std::unique_ptr<EditingWindow> window;
    Editor* editor = nullptr;
    MapPane* pane = nullptr;
    Node* shown = nullptr;

    explicit Scene(int notes) {
        bench::LoadInterface();
        {
            StChanges batch(larch.get());
            Node* root = larch->Root();
            shown = CNode::Create("shown", root, nullptr, 0, 0, false);
            Node* elsewhere = CNode::Create("elsewhere", root, shown, 10, 0, false);
            for (int i = 0; i < kShown; ++i)
                Place(CNode::Create(("note " + std::to_string(i)).c_str(), shown,
                                    shown->YoungestSon(), double(i % 40) * 5, double(i / 40) * 3,
                                    false));
            for (int i = kShown + 2; i < notes; ++i)
                Place(CNode::Create(("other " + std::to_string(i)).c_str(), elsewhere,
                                    elsewhere->YoungestSon(), double(i % 100) * 5,
                                    double(i / 100) * 3, false));
        }
        prefs.mMapEnacted = 0;
        prefs.mMapShowLinks = 0;
        prefs.mInPlaceEditing = 1;
        window = std::make_unique<EditingWindow>();
        window->SetPreferences(&prefs);
        window->ForHypertext(larch.get());
        window->SetParent(shown);
        LHandleStream data;
        data << UInt16(textAttr_Editable | textAttr_Selectable | textAttr_WordWrap) << SInt16(0)
             << SInt16(0) << UInt32(1u << 8) << UInt16(0xFFFF) << UInt16(0xFFFF) << UInt16(0xFFFF);
        data.SetMarker(0);
        editor = static_cast<Editor*>(window->AddSubPane(std::make_unique<Editor>(
            MapPane::editorPaneID, Rect{0, 0, 20, 100}, window.get(), data)));
        editor->FinishCreate();
        pane = static_cast<MapPane*>(
            window->AddSubPane(std::make_unique<CMapPane>(7, Rect{0, 0, 600, 800})));
        window->pane = pane;
        pane->SetViewer(window.get());
        pane->FinishCreateSelf();
        pane->Layout(false);
    }
    static void Place(CNode* n) {
        n->SetDouble("Width", 4);
        n->SetDouble("Height", 2);
    }
    void Key(unsigned char character) {
        EventRecord event;
        event.what = keyDown;
        event.message = character;
        editor->HandleKeyPress(event);
    }
};

void RenameInPlace(benchmark::State& state) {
    // Made for each run and gone before the program's display is.
    const auto scene = std::make_unique<Scene>(int(state.range(0)));
    Node* note = scene->shown->Son()->Brother();
    const std::string typed = "abcdefghij";
    double seconds = 0;
    long passes = 0;
    for (auto _ : state) {
        note->SetName("note");
        const auto start = std::chrono::steady_clock::now();
        scene->pane->EditName(note, 0, "Name");
        scene->editor->AtEnd();
        for (unsigned char c : typed)
            scene->Key(c);
        scene->Key(13);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++passes;
    }
    if (note->Name() != "note" + typed)
        state.SkipWithError("the rename did not happen");
    bench::ReportGrowth(state, "rename in place", state.range(0), seconds / double(passes));
}

} // namespace

BENCHMARK(RenameInPlace)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
