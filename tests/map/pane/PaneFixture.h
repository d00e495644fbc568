#pragma once
// A map pane in a test window over a document of concrete notes: the window is the pane's
// viewer and records what the pane tells it for the status line.

#include "app/Prefs.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "support/ConcreteFixture.h"
#include "views/HypertextView.h"

#include <memory>
#include <vector>

struct PaneViewer : HypertextView {
    MapPane* pane = nullptr;
    std::vector<const Node*> told;
    bool roadmap = false;

    PaneViewer() : HypertextView(1, "map", Rect{40, 40, 340, 440}) {}
    MapPane* GetMapPane() const override { return pane; }
    void Tell(const Node* note) override { told.push_back(note); }
    bool IsRoadmap() const override { return roadmap; }
};

template <typename Pane = MapPane> struct PaneTestOf : ConcreteTest {
    Prefs prefs{nullptr};
    std::unique_ptr<PaneViewer> viewer;
    Pane* pane = nullptr;

    void SetUp() override {
        prefs.mMapEnacted = 0;
        viewer = std::make_unique<PaneViewer>();
        viewer->SetPreferences(&prefs);
        viewer->ForHypertext(&larch);
        viewer->SetParent(root);
        pane =
            static_cast<Pane*>(viewer->AddSubPane(std::make_unique<Pane>(7, Rect{0, 0, 300, 400})));
        viewer->pane = pane;
        pane->SetViewer(viewer.get());
        pane->FinishCreateSelf();
    }
    void TearDown() override { viewer.reset(); }

    LayoutInfo* Info(const Node* note) const { return pane->FindInfoFor(note); }
};

using PaneTest = PaneTestOf<>;
