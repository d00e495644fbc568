// Where the program's first windows stand on the screen at its start: the toolbar and the tip
// leave the lite window's menu bar, tabs and first row uncovered, inside the monitor's work
// area, and the toolbar goes with the document window rather than over every window.

#include "WispProgramScreen.h"
#include "app/LarchToolbar.h"
#include "app/TipWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

using WindowPlacementScreen = WispProgramScreen;

// The screen's rectangle of a GTK window, its frame included.
GdkRectangle OnScreen(GtkWidget* toplevel) {
    GdkRectangle r{};
    gdk_window_get_frame_extents(gtk_widget_get_window(toplevel), &r);
    return r;
}

TEST_F(WindowPlacementScreen, TheToolbarAndTheTipLeaveTheLiteWindowUncovered) {
    WispMapView* wisp = StartAndWait();
    ASSERT_NE(wisp, nullptr);
    ASSERT_TRUE(RunUntil([] { return Shown<TipWindow>() != nullptr; }));
    ASSERT_NE(LarchToolbar::Get(), nullptr);
    GtkWidget* document = display->WidgetOf(*wisp);
    GtkWidget* toolbar = display->WidgetOf(*LarchToolbar::Get()->GetWindow());
    GtkWidget* tip = display->WidgetOf(*Shown<TipWindow>());
    ASSERT_TRUE(document && toolbar && tip);
    ASSERT_TRUE(RunUntil([&] {
        return testsupport::OnScreen(document) && testsupport::OnScreen(toolbar) &&
               testsupport::OnScreen(tip);
    }));
    toolbox::gtk::GtkDisplay::Drain();
    GdkRectangle work{};
    gdk_monitor_get_workarea(gdk_display_get_primary_monitor(gdk_display_get_default()), &work);
    const GdkRectangle lite = OnScreen(document);
    for (GtkWidget* beside : {toolbar, tip}) {
        const GdkRectangle r = OnScreen(beside);
        EXPECT_FALSE(gdk_rectangle_intersect(&r, &lite, nullptr))
            << gtk_window_get_title(GTK_WINDOW(beside)) << " at " << r.x << "," << r.y;
        GdkRectangle inside{};
        gdk_rectangle_intersect(&r, &work, &inside);
        EXPECT_TRUE(inside.width == r.width && inside.height == r.height);
    }
    const GdkRectangle a = OnScreen(toolbar), b = OnScreen(tip);
    EXPECT_FALSE(gdk_rectangle_intersect(&a, &b, nullptr));
    // The palette stands over its document window, and the dialogs to come over it.
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(toolbar)), GTK_WINDOW(document));
}

} // namespace

namespace {

// The outline's first row, which no empty column header lies over: the upper half of its name
// is drawn too.
TEST_F(WindowPlacementScreen, TheOutlinesFirstRowShows) {
    ASSERT_NE(StartAndWait(), nullptr);
    ClickTab(WispMapView::kOutlineMode);
    MapPane* map = wisp->GetMapPane();
    // The first row: the top one of the two notes at the top level.
    const Node* first = nullptr;
    for (const char* name : {"Inbox", "Prototypes"}) {
        const Node* note = Named(name);
        ASSERT_TRUE(RunUntil([&] { return map->FindInfoFor(note) != nullptr; })) << name;
        if (!first ||
            map->FindInfoFor(note)->titleRect.Top() < map->FindInfoFor(first)->titleRect.Top())
            first = note;
    }
    // The row's place is read again at each look: under a window manager the outline may
    // still be laying out, or the window settling, when the tab has been clicked.
    const auto ink = [&] {
        const auto* info = map->FindInfoFor(first);
        if (!info || info->titleRect.Width() <= 0 || info->titleRect.Height() < 2)
            return -1;
        const SRect title = info->titleRect;
        const SPoint port = map->LocalToPortPoint(title.TopLeft());
        const Rect bounds = wisp->GetGlobalBounds();
        return testsupport::ScreenPixelsWhere(
            GdkPoint{bounds.left + port.x, bounds.top + port.y}, title.Width(), title.Height() / 2,
            [](const guchar* p) { return p[0] < 100 && p[1] < 100 && p[2] < 100; });
    };
    EXPECT_TRUE(RunUntil([&] { return ink() > 10; })) << ink();
}

TEST_F(WindowPlacementScreen, TheTitleStaysTheDocumentsNameInsideAContainer) {
    ASSERT_NE(StartAndWait(), nullptr);
    GtkWindow* shown = GTK_WINDOW(display->WidgetOf(*wisp));
    EXPECT_STREQ(gtk_window_get_title(shown), "untitled");
    ClickTab(WispMapView::kMapMode);
    // A double click on the container's body goes inside it.
    Node* prototypes = Named("Prototypes");
    ASSERT_NE(prototypes, nullptr);
    const GdkPoint inside = OnBody(prototypes);
    DoubleClick(inside);
    ASSERT_TRUE(RunUntil([&] { return wisp->GetParentNode() == prototypes; }));
    toolbox::gtk::GtkDisplay::Drain();
    EXPECT_STREQ(gtk_window_get_title(shown), "untitled");
}

} // namespace

namespace {

TEST_F(WindowPlacementScreen, TwoFilesGivenAtOnceOpenStaggeredNotOnOneAnother) {
    for (const char* name : {"one.wisp", "two.wisp"})
        std::filesystem::copy_file(QF_FIXTURES "/documents/every-section.qfn", folder / name);
    AEPostEvent({kCoreEventClass,
                 kAEOpenDocuments,
                 {FSSpec::FromPath(folder / "one.wisp"), FSSpec::FromPath(folder / "two.wisp")}});
    app->Start();
    std::vector<GtkWidget*> shown;
    ASSERT_TRUE(RunUntil([&] {
        shown.clear();
        for (LWindow* window : LWindow::GetWindowList())
            if (dynamic_cast<WispMapView*>(window) && window->IsVisible())
                if (GtkWidget* w = display->WidgetOf(*window); w && testsupport::OnScreen(w))
                    shown.push_back(w);
        return shown.size() == 2;
    }));
    toolbox::gtk::GtkDisplay::Drain();
    int x[2], y[2];
    for (int i = 0; i < 2; ++i)
        gdk_window_get_origin(gtk_widget_get_window(shown[std::size_t(i)]), &x[i], &y[i]);
    EXPECT_TRUE(x[0] != x[1] || y[0] != y[1]) << x[0] << "," << y[0];
}

} // namespace
