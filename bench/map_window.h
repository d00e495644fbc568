#pragma once
// The application's map pane in a window of its own over a document, showing one note, as
// the map benchmarks time it; and one such window for each size a benchmark runs at.

#include "app/Prefs.h"
#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "model/CNode.h"
#include "views/HypertextView.h"

#include <map>
#include <memory>

namespace bench {

struct MapWindow : HypertextView {
    MapPane* pane = nullptr;
    MapWindow() : HypertextView(1, "map", Rect{40, 40, 640, 840}) {}
    MapPane* GetMapPane() const override { return pane; }

    // Shows the note in a pane of 800 by 600 pixels, links drawn or not, with no animation.
    static std::unique_ptr<MapWindow> Showing(Hypertext* document, Node* shown, Prefs& prefs,
                                              bool links) {
        prefs.mMapShowLinks = links ? 1 : 0;
        prefs.mMapEnacted = 0;
        auto window = std::make_unique<MapWindow>();
        window->SetPreferences(&prefs);
        window->ForHypertext(document);
        window->SetParent(shown);
        auto* pane = static_cast<CMapPane*>(
            window->AddSubPane(std::make_unique<CMapPane>(7, Rect{0, 0, 600, 800})));
        window->pane = pane;
        pane->SetViewer(window.get());
        pane->FinishCreateSelf();
        return window;
    }
};

// A document whose top level holds notes in rows of 100, each named by name(i), shown whole
// in a map window.
struct GridOfNotes {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    Prefs prefs{nullptr};
    std::unique_ptr<MapWindow> window;
    MapPane* pane = nullptr;

    // Spacing and sizes in map units.
    template <typename Name>
    GridOfNotes(int notes, Name name, double dx, double dy, double width, double height) {
        {
            StChanges batch(larch.get());
            Node* root = larch->Root();
            for (int i = 0; i < notes; ++i) {
                CNode* n = CNode::Create(name(i).c_str(), root, root->YoungestSon(),
                                         double(i % 100) * dx, double(i / 100) * dy, false);
                n->SetDouble("Width", width);
                n->SetDouble("Height", height);
            }
        }
        window = MapWindow::Showing(larch.get(), larch->Root(), prefs, false);
        pane = window->pane;
    }
    ~GridOfNotes() { window.reset(); }
};

// The scene of a size, made on first use and kept for the benchmark's other runs.
template <typename Scene> Scene& SharedScene(int size) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[size];
    if (!scene)
        scene = std::make_unique<Scene>(size);
    return *scene;
}

// The same, kept to the end of the program: a scene whose windows or services would outlive
// what they use if closed among the program's statics at exit.
template <typename Scene> Scene& LastingScene(int size) {
    static auto* scenes = new std::map<int, std::unique_ptr<Scene>>;
    auto& scene = (*scenes)[size];
    if (!scene)
        scene = std::make_unique<Scene>(size);
    return *scene;
}

} // namespace bench
