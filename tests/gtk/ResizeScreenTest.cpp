// The lite window enlarged as a person drags its corner: its panes follow the window's size
// by their bindings, and the whole window is drawn.

#include "WispProgramScreen.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

using ResizeScreen = WispProgramScreen;

TEST_F(ResizeScreen, ThePanesFollowTheWindowWhenItIsEnlarged) {
    ASSERT_NE(StartAndWait(), nullptr);
    ClickTab(WispMapView::kMapMode);
    GtkWidget* top = display->WidgetOf(*wisp);
    MapPane* map = wisp->GetMapPane();
    Rect before;
    map->CalcPortFrameRect(before);
    const Rect was = wisp->GetGlobalBounds();
    const int width = gtk_widget_get_allocated_width(top),
              height = gtk_widget_get_allocated_height(top);
    gtk_window_resize(GTK_WINDOW(top), width + 160, height + 120);
    ASSERT_TRUE(RunUntil([&] {
        const Rect now = wisp->GetGlobalBounds();
        return now.right - now.left == was.right - was.left + 160;
    }));
    Rect after;
    ASSERT_TRUE(RunUntil([&] {
        map->CalcPortFrameRect(after);
        return after.right - after.left == before.right - before.left + 160;
    })) << after.right - after.left;
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 120);
    // The strip the window gained at its right is the map's white, not left unpainted.
    const Rect now = wisp->GetGlobalBounds();
    const GdkPoint strip{now.right - 120, now.top + (now.bottom - now.top) / 2};
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ScreenPixelsWhere(strip, 80, 40, [](const guchar* p) {
                   return p[0] > 200 && p[1] > 200 && p[2] > 200;
               }) > 3000;
    }));
}

} // namespace
