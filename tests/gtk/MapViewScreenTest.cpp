// A map window opened from its window resource on the real screen: it stands where the
// resource puts it, its notes show in their colours, and typing a few letters selects the
// note they stand for and tells its name on the status line.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/views/LarchMapView.h"
#include "map/views/MapView.h"
#include "map/views/StatusText.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/framework/ResourceStore.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <vector>

namespace {

class MapViewScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        LarchMapView::Register();
        // The plain map window, over the plain map pane.
        auto& store = toolbox::ResourceStore::Get();
        toolbox::WindowResource plain = *store.FindWindow(MapView::kWindowID);
        plain.id = kPlainWindow;
        plain.classID = MapView::class_ID;
        plain.panes.front().children.front().classID = MapPane::class_ID;
        store.AddWindow(plain);
    }
    static constexpr ResIDT kPlainWindow = 9207;

    void SetUp() override {
        GtkScreenTest::SetUp();
        enacted = larch.GetPreferences()->mMapEnacted;
        larch.GetPreferences()->mMapEnacted = 0;
        const struct {
            const char* name;
            const char* colour;
            double x;
        } notes[] = {{"Cab", "#e02020", 1}, {"Abacus", "#20c020", 5}, {"Other", "#2040e0", 9}};
        for (const auto& n : notes) {
            CNode* note =
                CNode::Create(n.name, larch.Root(), larch.Root()->YoungestSon(), n.x, 1, true);
            note->SetDouble("Width", 3);
            note->SetDouble("Height", 3);
            note->Set("Color", std::string(n.colour));
            note->Set("Pattern", std::string("solid"));
            note->SetBoolean("Shadow", false);
            children.push_back(note);
        }
        window = MapView::CreateFrom(kPlainWindow, &larch, larch.Root(), nullptr);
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

    Larch larch{nullptr};
    std::vector<Node*> children;
    MapView* window = nullptr;
    unsigned char enacted = 0;
    Rect bounds = toolbox::ResourceStore::Get().FindWindow(MapView::kWindowID)->bounds;
};

TEST_F(MapViewScreen, OpensWhereItsResourceSaysShowsItsNotesAndFindsThemByTyping) {
    GtkWidget* toplevel = display->WidgetOf(*window);
    ASSERT_NE(toplevel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    int x = 0, y = 0;
    ASSERT_TRUE(RunUntil([&] {
        gdk_window_get_origin(gtk_widget_get_window(toplevel), &x, &y);
        return x == bounds.left && y == bounds.top;
    })) << x
        << "," << y;
    EXPECT_EQ(gtk_widget_get_allocated_width(toplevel), bounds.right - bounds.left);

    // Each note shows in its colour where the pane laid it out.
    const int fills[][3] = {{0xe0, 0x20, 0x20}, {0x20, 0xc0, 0x20}, {0x20, 0x40, 0xe0}};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutInfo* info = window->GetMapPane()->FindInfoFor(children[i]);
        ASSERT_NE(info, nullptr);
        const SRect r = info->rect;
        EXPECT_TRUE(RunUntil([&] {
            return testsupport::ColouredPixels(Global(r.TopLeft()), r.Width(), r.Height(), fills[i],
                                               40) > r.Height();
        })) << children[i]->Name();
    }

    // Letters typed on the window's keyboard select the note they stand for.
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_a));
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_b));
    EXPECT_TRUE(RunUntil([&] { return window->GetSelectedCell() == children[1]; }));
    EXPECT_EQ(window->GetStatusText()->GetText(), "Abacus");
}

} // namespace
