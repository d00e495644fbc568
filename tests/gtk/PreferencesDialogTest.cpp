// The preferences dialog on a real screen: the user types into a field, switches panes by the
// selector, ticks a box and confirms with Return.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/PreferenceEditor.h"
#include "app/WispPrefs.h"
#include "support/Resources.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

using testsupport::CentreOf;
using testsupport::ClickAt;
using testsupport::TypeIn;
using testsupport::UserDuring;
using toolbox::gtk::GtkDisplay;

namespace {

class GtkPreferencesTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        WispPrefs::Initialize();
    }
    void TearDown() override {
        Prefs::SetGlobalPrefs(nullptr);
        GtkScreenTest::TearDown();
    }

    // A control of the dialog's pane view, laid out on the screen; null before.
    GtkWidget* Shown(LWindow* dialog, PaneIDT view, PaneIDT id) const {
        LPane* in = dialog ? dialog->FindPaneByID(view) : nullptr;
        LPane* pane = in ? in->FindPaneByID(id) : nullptr;
        GtkWidget* widget = pane ? display->ControlOf(*pane) : nullptr;
        return widget != nullptr && gtk_widget_get_mapped(widget) &&
                       gtk_widget_get_allocated_width(widget) > 1
                   ? widget
                   : nullptr;
    }

    // The widget inside a control that takes the focus (a pop-up's button).
    static GtkWidget* FocusableIn(GtkWidget* widget) {
        if (widget == nullptr || gtk_widget_get_can_focus(widget))
            return widget;
        if (!GTK_IS_CONTAINER(widget))
            return nullptr;
        struct Search {
            GtkWidget* found = nullptr;
        } search;
        gtk_container_forall(
            GTK_CONTAINER(widget),
            +[](GtkWidget* child, gpointer data) {
                auto* s = static_cast<Search*>(data);
                if (s->found == nullptr)
                    s->found = FocusableIn(child);
            },
            &search);
        return search.found;
    }
};

} // namespace

TEST_F(GtkPreferencesTest, TheUserTypesSwitchesPanesTicksABoxAndPressesReturn) {
    Prefs* prefs = Prefs::Get();
    prefs->mCreator.clear();
    prefs->mShowSidebar = 0;
    prefs->mPreferencePane = 0;
    int stage = 0;
    int waited = 0;
    bool hiddenOnScreen = false;
    UserDuring user(
        [&] {
            LWindow* dialog = LWindow::FindWindowByID(PreferenceEditor::kApplicationDialog);
            GtkWidget* toplevel = dialog ? display->WidgetOf(*dialog) : nullptr;
            if (toplevel == nullptr || !gtk_widget_get_mapped(toplevel))
                return false;
            if (stage == 0) { // into the creator field, which takes the keys
                GtkWidget* field = Shown(dialog, 500, 9033);
                if (field == nullptr)
                    return false;
                // The hidden panes' controls are off the screen.
                hiddenOnScreen = hiddenOnScreen || Shown(dialog, 501, 9121) != nullptr;
                if (!gtk_widget_has_focus(field)) {
                    ClickAt(toplevel, CentreOf(field));
                    return false;
                }
                TypeIn(toplevel, GDK_KEY_o);
                TypeIn(toplevel, GDK_KEY_k);
                stage = 2;
            } else if (stage == 2 &&
                       static_cast<LEditText*>(dialog->FindPaneByID(9033))->GetText() == "ok") {
                // The selector: its next entry, the text windows' pane.
                // The selector's button takes the focus, as a Tab would give it; the arrow key
                // moves the choice down.
                GtkWidget* button = FocusableIn(display->ControlOf(*dialog->FindPaneByID(3)));
                if (button == nullptr)
                    return false;
                // The wheel turned one step down over it, as the screen sends it.
                GdkEvent* wheel = gdk_event_new(GDK_SCROLL);
                wheel->scroll.window =
                    GDK_WINDOW(g_object_ref(gtk_button_get_event_window(GTK_BUTTON(button))));
                wheel->scroll.direction = GDK_SCROLL_DOWN;
                wheel->scroll.x = wheel->scroll.y = 4;
                wheel->scroll.time = GDK_CURRENT_TIME;
                gdk_event_set_device(wheel, gdk_seat_get_pointer(gdk_display_get_default_seat(
                                                gdk_display_get_default())));
                gtk_main_do_event(wheel);
                gdk_event_free(wheel);
                stage = 3;
            } else if (stage == 3) {
                // Ticked once it is laid out; clicked again when the first press came too soon.
                GtkWidget* box = Shown(dialog, 501, 9121);
                if (box == nullptr || gtk_widget_get_allocated_width(box) != 220)
                    return false;
                if (dialog->FindPaneByID(501)->FindPaneByID(9121)->GetValue() == 0) {
                    if (waited++ % 10 == 0)
                        ClickAt(toplevel, CentreOf(box));
                    return false;
                }
                stage = 4;
                return TypeIn(toplevel, GDK_KEY_Return);
            }
            return false;
        },
        [&] {
            if (LWindow* dialog = LWindow::FindWindowByID(PreferenceEditor::kApplicationDialog))
                static_cast<LControl*>(dialog->FindPaneByID(2))->SimulateHotSpotClick();
        });
    EXPECT_TRUE(PreferenceEditor(&app, *prefs, false).Edit(true));
    EXPECT_FALSE(user.Rescued());
    EXPECT_EQ(stage, 4);
    EXPECT_FALSE(hiddenOnScreen);
    EXPECT_EQ(prefs->mCreator, "ok");
    EXPECT_EQ(prefs->mShowSidebar, 1);
    EXPECT_EQ(prefs->mPreferencePane, 1);
}
