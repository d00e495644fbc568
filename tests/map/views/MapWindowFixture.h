/*
 * Provides the ground the window tests stand on: pane classes and window resources registered once
 * for a suite, then a new document bound to a switchable model for each test. Make adds notes,
 * Open puts a window into the one window member, and Close takes it away while the document stays.
 * A test that wants another window calls Close first, because Open overwrites the pointer.
 */
#pragma once
// Map windows built from their window resource over a small document, on the headless
// display. A second resource holds a pane that counts the notes it is asked about and its
// layout passes; a third lacks the map pane.

#include "RecordingView.h"
#include "app/Prefs.h"
#include "document/LarchDoc.h"
#include "document/ViewManager.h"
#include "map/pane/MapPane.h"
#include "map/render/MapLayout.h"
#include "map/views/LarchMapView.h"
#include "map/views/MapView.h"
#include "map/views/StatusText.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// Lookups and layouts are recorded and then passed on to the base class. The two expansions are
// only recorded, so a test sees which way was chosen while the note stays as it was.
struct CountingPane : MapPane {
    static constexpr ClassIDT class_ID = FourCC("TCnt");
    // Mutable because the lookup that fills it is const. Being a set, it tells which notes were
    // asked about, not how often.
    mutable std::set<const Node*> asked;
    int layouts = 0;
    std::string expanded;
    using MapPane::MapPane;
    void ExpandHorizontal(Node* note) override { expanded = "horizontal " + note->Name(); }
    void ExpandVertical(Node* note) override { expanded = "vertical " + note->Name(); }
    LayoutInfo* FindInfoFor(const Node* note) const override {
        asked.insert(note);
        return MapPane::FindInfoFor(note);
    }
    std::unique_ptr<MapLayout> MakeLayout() override {
        ++layouts;
        return MapPane::MakeLayout();
    }
};

struct MapWindowTest : ::testing::Test {
    // A plain map window over the plain map pane, as other windows build on it.
    static constexpr ResIDT kPlainWindow = 9207;
    static constexpr ResIDT kCountingWindow = 9208;
    static constexpr ResIDT kPanelessWindow = 9209;

    SwitchableLarch larch;
    // Members are initialized in the order they are declared, so larch has to stay above this
    // line.
    Node* root = larch.Root();
    Prefs* prefs = nullptr; // the document's
    Prefs saved{nullptr};
    LarchDoc* doc = nullptr;
    MapView* window = nullptr;

    static void SetUpTestSuite() {
        LoadApplicationResourcesForTests();
        LarchMapView::Register();
        auto& registry = toolbox::PaneRegistry::Get();
        registry.RegisterPane(CountingPane::class_ID,
                              [](const toolbox::PaneResource& r, LCommander*) {
                                  auto pane = std::make_unique<CountingPane>(r);
                                  pane->FinishCreateSelf();
                                  return std::unique_ptr<LPane>(std::move(pane));
                              });
        auto& store = toolbox::ResourceStore::Get();
        // A copy, so the changes below leave the application's own resource alone.
        toolbox::WindowResource plain = *store.FindWindow(MapView::kWindowID);
        plain.id = kPlainWindow;
        plain.classID = MapView::class_ID;
        // Only the class of the map pane is swapped, so the frames and the other panes stay as the
        // application has them.
        plain.panes.front().children.front().classID = MapPane::class_ID;
        store.AddWindow(plain);
        toolbox::WindowResource counting = plain;
        counting.id = kCountingWindow;
        counting.panes.front().children.front().classID = CountingPane::class_ID;
        store.AddWindow(counting);
        toolbox::WindowResource paneless = plain;
        paneless.id = kPanelessWindow;
        // The map pane sits inside the first pane, so erasing that one takes the map with it.
        paneless.panes.erase(paneless.panes.begin());
        store.AddWindow(paneless);
    }

    void SetUp() override {
        toolbox::HeadlessDisplay::Get().Reset();
        // The document hands its changes to its windows.
        doc = LarchDoc::Create(nullptr);
        larch.SetDocument(doc);
        prefs = larch.GetPreferences();
        saved = *prefs;
        prefs->mMapEnacted = 0;
        prefs->mInPlaceEditing = 0;
        prefs->mExpandMode = 0;
    }
    void TearDown() override {
        // The window goes first, while the model and document it was opened on still exist.
        Close();
        *prefs = saved;
        larch.SetDocument(nullptr);
        doc->Close();
    }
    // Closes the window and leaves the document open.
    void Close() {
        // A failed Open leaves null here, and a test may have closed the window already. The view
        // manager gives the window up before it is deleted, so it is not left with a dangling
        // pointer.
        if (window)
            doc->Views()->Remove(window);
        delete window;
        window = nullptr;
    }

    CNode* Make(const char* name, Node* parent, double x = 0, double y = 0) {
        CNode* n = CNode::Create(name, parent, parent->YoungestSon(), x, y, true);
        n->SetDouble("Width", 3);
        n->SetDouble("Height", 1.5);
        return n;
    }
    MapView* Open(Node* note, ResIDT id = kPlainWindow) {
        window = MapView::CreateFrom(id, &larch, note, nullptr);
        return window;
    }
    // Null unless the window was opened from kCountingWindow.
    CountingPane* Counting() const { return dynamic_cast<CountingPane*>(window->GetMapPane()); }
    std::string Status() const { return window->GetStatusText()->GetText(); }
};
