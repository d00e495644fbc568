// The map pane on a real screen: held in a scroller whose bars are the desktop's scroll bars,
// and setting the desktop's cursors as the pointer moves over it.

#include "MapWindow.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapItem.h"
#include "model/CNode.h"
#include "platform/SPortPoint.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LScrollBar.h"
#include "toolbox/framework/LScroller.h"
#include "views/HypertextView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

using toolbox::gtk::GtkDisplay;

namespace {

constexpr Rect kBounds{100, 100, 400, 500}; // global

using testsupport::MapWindow;

class MapPaneScreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }

    void SetUp() override {
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        display = static_cast<GtkDisplay*>(&toolbox::Display::Get());
        // A wide map: the pane shows a part of it.
        note = CNode::Create("note", larch.Root(), nullptr, 2, 2, true);
        note->SetDouble("Width", 3);
        note->SetDouble("Height", 2);
        CNode::Create("far", larch.Root(), note, 40, 30, true);
        prefs.mMapEnacted = 0;
        window = std::make_unique<MapWindow>(kBounds);
        window->SetPreferences(&prefs);
        window->ForHypertext(&larch);
        window->SetParent(larch.Root());
        scroller = static_cast<LScroller*>(
            window->AddSubPane(std::make_unique<LScroller>(5, Rect{0, 0, 300, 400})));
        pane = static_cast<CMapPane*>(scroller->InstallView(std::make_unique<CMapPane>(7, Rect{})));
        window->pane = pane;
        pane->SetViewer(window.get());
        pane->FinishCreateSelf();
        window->Show();
        ASSERT_TRUE(RunUntil([&] { return Bar(scroller->GetHorizontalBar()) != nullptr; }));
        // The pointer's moves reach the window once it is on the screen, which under a window
        // manager is a moment after it was shown.
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(display->WidgetOf(*window)); }));
    }

    void TearDown() override {
        window.reset();
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }

    // The program's own loop hands the pointer's moves to the panes.
    bool RunUntil(const std::function<bool()>& condition) {
        return testsupport::LoopUntil(condition, [this] { app.ProcessNextEvent(); });
    }

    GtkRange* Bar(LScrollBar* bar) const {
        GtkWidget* widget = display->ControlOf(*bar);
        return widget ? GTK_RANGE(widget) : nullptr;
    }

    GdkPoint Global(const SPoint& local) const {
        const SPoint port = pane->LocalToPortPoint(local);
        return GdkPoint{kBounds.left + port.x, kBounds.top + port.y};
    }

    void PointAt(const SPoint& local) {
        const GdkPoint at = Global(local);
        gdk_device_warp(
            gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())),
            gdk_screen_get_default(), at.x, at.y);
    }

    LApplication app;
    Larch larch{nullptr};
    Prefs prefs{nullptr};
    CNode* note = nullptr;
    std::unique_ptr<MapWindow> window;
    LScroller* scroller = nullptr;
    CMapPane* pane = nullptr;
    GtkDisplay* display = nullptr;
};

} // namespace

TEST_F(MapPaneScreen, TheDesktopsScrollBarsAndTheMapMoveTogether) {
    GtkRange* across = Bar(scroller->GetHorizontalBar());
    GtkRange* down = Bar(scroller->GetVerticalBar());
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    const SPoint start = pane->ScrollPosition();
    EXPECT_EQ(gtk_range_get_value(across), start.x);
    EXPECT_EQ(gtk_range_get_value(down), start.y);

    // The user drags the bars: the map follows.
    gtk_range_set_value(across, start.x + 120);
    EXPECT_EQ(pane->ScrollPosition().x, start.x + 120);
    gtk_range_set_value(down, 10);
    EXPECT_EQ(pane->ScrollPosition().y, 10);

    // The map scrolls: the bars follow.
    pane->ScrollPinnedImageBy(-50, 30, true);
    GtkDisplay::Drain();
    EXPECT_EQ(gtk_range_get_value(across), start.x + 70);
    EXPECT_EQ(gtk_range_get_value(down), 40);
    // The bars reach exactly as far as the image.
    SDimension32 image;
    pane->GetImageSize(image);
    GtkAdjustment* range = gtk_range_get_adjustment(across);
    EXPECT_EQ(gtk_adjustment_get_upper(range) - gtk_adjustment_get_page_size(range),
              image.width - pane->GetFrame().right);
}

TEST_F(MapPaneScreen, ThePointerShowsTheDesktopCursorOfWhatLiesUnderIt) {
    note->Select();
    pane->Layout(false);
    const SRect r = pane->FindInfoFor(note)->rect;
    // Over the note's middle the arrow; over a handle of the selected note a resize cursor;
    // over the scrollable background the open hand.
    PointAt(r.Center());
    EXPECT_TRUE(RunUntil([&] { return std::string(display->ShownCursorName()) == "default"; }));
    SPoint handle;
    bool found = false;
    for (int dy = -4; dy <= 4 && !found; ++dy)
        for (int dx = -4; dx <= 4 && !found; ++dx) {
            const SPoint p = r.TopLeft() + SPoint(dx, dy);
            if (pane->FindNodeAt(SLocalPoint(pane, p), true).part == 101) {
                handle = p;
                found = true;
            }
        }
    ASSERT_TRUE(found);
    PointAt(handle);
    EXPECT_TRUE(RunUntil([&] { return std::string(display->ShownCursorName()) == "nwse-resize"; }));
    PointAt(r.BotRight() + SPoint(60, 60));
    EXPECT_TRUE(RunUntil([&] { return std::string(display->ShownCursorName()) == "grab"; }));
    GdkWindow* gdk = gtk_widget_get_window(display->WidgetOf(*window));
    EXPECT_NE(gdk_window_get_cursor(gdk), nullptr);
}
