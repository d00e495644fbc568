// The lite edition's toolbar as the program starts it: each control is as wide as the screen
// needs for its label, and none lies over the next.

#include "WispProgramScreen.h"
#include "app/LarchToolbar.h"
#include "toolbox/framework/LPane.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace {

using ToolbarScreen = WispProgramScreen;

// Collects the visible GTK controls of the toolbar window in one coordinate system, sorts them
// from left to right and compares neighbours.
TEST_F(ToolbarScreen, EachControlHasTheWidthItsLabelNeedsAndTheNextFollowsIt) {
    ASSERT_NE(StartAndWait(), nullptr);
    LarchToolbar* toolbar = LarchToolbar::Get();
    ASSERT_NE(toolbar, nullptr);
    LWindow* window = toolbar->GetWindow();
    ASSERT_TRUE(RunUntil([&] { return window->IsVisible(); }));
    GtkWidget* top = display->WidgetOf(*window);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(top); }));
    // Lets pending GTK work finish, so that the allocations read below are settled.
    toolbox::gtk::GtkDisplay::Drain();
    struct Shown {
        GtkAllocation at;
        int wanted;
    };
    std::vector<Shown> controls;
    window->ForEachPane([&](LPane& pane) {
        GtkWidget* widget = display->ControlOf(pane);
        if (widget == nullptr || !gtk_widget_get_visible(widget))
            return;
        Shown shown{};
        gtk_widget_get_allocation(widget, &shown.at);
        // An allocation is relative to the GdkWindow the widget draws in, so x and y are replaced
        // by the position in the toplevel; the width stays.
        gtk_widget_translate_coordinates(widget, top, 0, 0, &shown.at.x, &shown.at.y);
        // The natural width; the minimum is not asked for.
        gtk_widget_get_preferred_width(widget, nullptr, &shown.wanted);
        controls.push_back(shown);
    });
    // Guards against a loop that checks nothing, and against calling back() on an empty vector.
    ASSERT_GE(controls.size(), 4u);
    std::sort(controls.begin(), controls.end(),
              [](const Shown& a, const Shown& b) { return a.at.x < b.at.x; });
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_GE(controls[i].at.width, controls[i].wanted) << i;
        if (i + 1 < controls.size()) {
            // x plus width is the first column past the control: one at 8 with width 60 lets the
            // next begin at 68.
            EXPECT_LE(controls[i].at.x + controls[i].at.width, controls[i + 1].at.x) << i;
        }
    }
    // The window holds its last control.
    EXPECT_LE(controls.back().at.x + controls.back().at.width, gtk_widget_get_allocated_width(top));
}

} // namespace
