#pragma once
// The attribute browser on the real screen: the interface resources, browsers opened at a
// place, tabs clicked in their strip, and panes' points on the screen.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "support/Resources.h"
#include "toolbox/framework/LTabsControl.h"
#include "windows/secondary/AttributeView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

class AttributeBrowserScreenFixture : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        AttributeView::Register();
    }

    // The document's browser, shown with its left edge there.
    AttributeView* Open(Hypertext* h, SInt16 left) {
        AttributeView* view = AttributeView::Create(h, &app);
        view->MoveWindowTo(left, 120);
        EXPECT_TRUE(RunUntil([&] {
            GtkWidget* w = display->WidgetOf(*view);
            return w != nullptr && testsupport::OnScreen(w) && view->GetGlobalBounds().left == left;
        }));
        return view;
    }
    // The strip and its tabs of a palette with tabs (the browser, the inspector).
    template <typename View> GtkNotebook* Tabs(View* view) const {
        return GTK_NOTEBOOK(display->ControlOf(*view->GetTabs()));
    }
    // A click on the tab's label in the strip.
    template <typename View> bool ClickTab(View* view, int tab) {
        GtkNotebook* notebook = Tabs(view);
        GtkWidget* label =
            gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, tab - 1));
        return RunUntil([&] { return Pressable(label); }) &&
               testsupport::ClickAt(display->WidgetOf(*view), testsupport::CentreOf(label));
    }
    // Whether the user can press the widget where it shows: on the screen, laid out at its
    // place (a control made with its panel is, a frame later), and nothing over its middle.
    static bool Pressable(GtkWidget* widget) {
        return widget != nullptr && testsupport::OnScreen(widget) &&
               gtk_widget_get_allocated_width(widget) > 1 &&
               testsupport::ShowsAt(widget, testsupport::CentreOf(widget));
    }
    static GdkPoint Global(const LPane& pane, const LWindow& window, Point local) {
        pane.LocalToPortPoint(local);
        const Rect b = window.GetGlobalBounds();
        return GdkPoint{b.left + local.h, b.top + local.v};
    }
};
