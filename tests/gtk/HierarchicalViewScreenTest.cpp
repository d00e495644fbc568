// A chart window and a treemap window opened from their window resources on the real screen:
// each child of the viewed note shows in its colour where its view laid it out, and a click
// on a child selects it.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "map/pane/MapPane.h"
#include "map/render/ChartDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/views/ChartView.h"
#include "map/views/TreemapView.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/framework/ResourceStore.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

class HierarchicalViewScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        ChartView::Register();
        TreemapView::Register();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        enacted = larch.GetPreferences()->mMapEnacted;
        larch.GetPreferences()->mMapEnacted = 0;
        viewed = CNode::Create("Plans", larch.Root(), nullptr, 0, 0, true);
        const char* colours[] = {"#e02020", "#20c020", "#2040e0"};
        const char* names[] = {"Cab", "Abacus", "Other"};
        for (int i = 0; i < 3; ++i) {
            CNode* note = CNode::Create(names[i], viewed, viewed->YoungestSon(), 0, 0, true);
            note->Set("Color", std::string(colours[i]));
            children.push_back(note);
        }
    }

    void CloseWindows() override {
        delete window;
        window = nullptr;
        larch.GetPreferences()->mMapEnacted = enacted;
    }

    // The global point of a point of the pane.
    GdkPoint Global(const SPoint& local) const {
        const SPoint port = window->GetMapPane()->LocalToPortPoint(local);
        return GdkPoint{bounds.left + port.x, bounds.top + port.y};
    }

    // How many of the screen's pixels in the note's laid-out rectangle are near the colour.
    int Near(const Node* note, const PColor& colour) const {
        const LayoutInfo* info = window->GetMapPane()->FindInfoFor(note);
        if (info == nullptr)
            return -1;
        const SRect r = info->rect;
        const RGBColor rgb = colour.GetRGBColor();
        const int want[] = {rgb.red >> 8, rgb.green >> 8, rgb.blue >> 8};
        return testsupport::ColouredPixels(Global(r.TopLeft()), r.Width(), r.Height(), want, 30);
    }

    // Opens the window, waits until it shows each child in its colour, then clicks the
    // second child and waits for it to be the selection.
    void ShowsAndSelects(const std::function<PColor(const Node*)>& ink, int enough) {
        GtkWidget* toplevel = display->WidgetOf(*window);
        ASSERT_NE(toplevel, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
        ASSERT_TRUE(RunUntil([&] {
            int x = 0, y = 0;
            gdk_window_get_origin(gtk_widget_get_window(toplevel), &x, &y);
            return x == bounds.left && y == bounds.top;
        }));
        for (const Node* child : children)
            EXPECT_TRUE(RunUntil([&] { return Near(child, ink(child)) > enough; }))
                << child->Name() << " " << Near(child, ink(child));

        const LayoutInfo* info = window->GetMapPane()->FindInfoFor(children[1]);
        ASSERT_NE(info, nullptr);
        const SRect r = info->rect;
        ASSERT_TRUE(testsupport::ClickAt(toplevel,
                                         Global(SPoint(r.Left() + r.Width() / 4, r.Bottom() - 3))));
        EXPECT_TRUE(RunUntil([&] { return window->GetSelectedCell() == children[1]; }));
    }

    Larch larch{nullptr};
    Node* viewed = nullptr;
    std::vector<Node*> children;
    MapView* window = nullptr;
    unsigned char enacted = 0;
    Rect bounds{};
};

TEST_F(HierarchicalViewScreen, AChartShowsEachChildInItsColourAndSelectsItOnAClick) {
    bounds = toolbox::ResourceStore::Get().FindWindow(ChartView::kWindowID)->bounds;
    window = ChartView::CreateChart(&larch, viewed, nullptr, true);
    ChartDrawingPolicy look;
    // Boxes are framed in a lighter, greyer shade of the note's colour.
    ShowsAndSelects([&](const Node* n) { return look.GetColor(n); }, 100);
    // A selected box is filled in the note's own colour.
    const LayoutInfo* info = window->GetMapPane()->FindInfoFor(children[1]);
    EXPECT_TRUE(RunUntil(
        [&] { return Near(children[1], children[1]->GetColor()) > info->rect.Width() * 10; }));
}

TEST_F(HierarchicalViewScreen, ATreemapShowsEachChildInItsColourAndSelectsItOnAClick) {
    bounds = toolbox::ResourceStore::Get().FindWindow(TreemapView::kWindowID)->bounds;
    window = TreemapView::CreateTreemap(&larch, viewed, nullptr, true);
    // Going to the note views its parent, where the note fills the window.
    ASSERT_EQ(window->GetParentNode(), larch.Root());
    ShowsAndSelects([](const Node* n) { return n->GetColor(); }, 300);
}

} // namespace
