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

#include <functional>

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
        return widget != nullptr && testsupport::OnScreen(widget) &&
                       gtk_widget_get_allocated_width(widget) > 1
                   ? widget
                   : nullptr;
    }

    // The rescue of a test that hangs: the dialog's button of that pane id, pressed.
    static std::function<void()> PressInDialog(PaneIDT button) {
        return [button] {
            if (LWindow* dialog = LWindow::FindWindowByID(PreferenceEditor::kApplicationDialog))
                static_cast<LControl*>(dialog->FindPaneByID(button))->SimulateHotSpotClick();
        };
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
            if (toplevel == nullptr || !testsupport::OnScreen(toplevel))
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

// The text windows' pane draws its sliders and colour swatches; a press on the Left margin
// slider sets a margin within its range, which OK keeps.
TEST_F(GtkPreferencesTest, SlidersAndSwatchesAreDrawnAndAPressSetsAValueInRange) {
    Prefs* prefs = Prefs::Get();
    prefs->mPreferencePane = 1;
    prefs->mLeftMargin = 0;
    prefs->mTextLinkColor = RGBColor{0xFFFF, 0, 0};
    int sliderPixels = -1, redPixels = -1;
    bool colourButton = false;
    bool pressed = false;
    gint64 shownSince = 0;
    UserDuring user(
        [&] {
            LWindow* dialog = LWindow::FindWindowByID(PreferenceEditor::kApplicationDialog);
            GtkWidget* toplevel = dialog ? display->WidgetOf(*dialog) : nullptr;
            GtkWidget* slider = Shown(dialog, 501, 9010);
            GtkWidget* swatch = Shown(dialog, 501, 9048);
            if (toplevel == nullptr || slider == nullptr || swatch == nullptr)
                return false;
            LPane* margin = dialog->FindPaneByID(501)->FindPaneByID(9010);
            // Drawn in the frames after it is laid out.
            if (shownSince == 0)
                shownSince = g_get_monotonic_time();
            if (g_get_monotonic_time() - shownSince < 300000)
                return false;
            if (!pressed) {
                GtkAllocation a;
                gtk_widget_get_allocation(slider, &a);
                const GdkPoint centre = CentreOf(slider);
                const GdkPoint corner{centre.x - a.width / 2, centre.y - a.height / 2};
                // The slider differs from the pane's ground beside it; the swatch is red.
                const GdkRGBA ground = testsupport::ScreenPixel({corner.x - 4, corner.y - 3});
                sliderPixels = testsupport::ScreenPixelsWhere(
                    corner, a.width, a.height, [&](const guchar* p) {
                        return std::abs(p[0] - ground.red) + std::abs(p[1] - ground.green) +
                                   std::abs(p[2] - ground.blue) >
                               60;
                    });
                colourButton = GTK_IS_COLOR_BUTTON(swatch);
                GtkAllocation s;
                gtk_widget_get_allocation(swatch, &s);
                const GdkPoint middle = CentreOf(swatch);
                redPixels = testsupport::ColouredPixels({middle.x - s.width / 2,
                                                         middle.y - s.height / 2},
                                                        s.width, s.height, {255, 0, 0}, 40);
                testsupport::MovePointerTo({corner.x + a.width * 3 / 4, centre.y});
                testsupport::PointerButton(true);
                testsupport::PointerButton(false);
                pressed = true;
                return false;
            }
            if (margin->GetValue() == 0)
                return false;
            return TypeIn(toplevel, GDK_KEY_Return);
        },
        PressInDialog(1));
    EXPECT_TRUE(PreferenceEditor(&app, *prefs, false).Edit(true));
    EXPECT_FALSE(user.Rescued());
    EXPECT_TRUE(colourButton);
    EXPECT_GT(redPixels, 40);
    EXPECT_GT(sliderPixels, 40);
    EXPECT_GT(prefs->mLeftMargin, 20);
    EXPECT_LE(prefs->mLeftMargin, 40);
}

// Every label and pop-up of every pane has the room its text needs: no label is cut or runs
// into the next row, no pop-up cuts off its choice.
TEST_F(GtkPreferencesTest, EveryLabelAndPopupOfEveryPaneHoldsItsText) {
    Prefs* prefs = Prefs::Get();
    prefs->mPreferencePane = 0;
    int entry = 1;
    int settled = 0;
    std::vector<std::string> cut;
    UserDuring user(
        [&] {
            LWindow* dialog = LWindow::FindWindowByID(PreferenceEditor::kApplicationDialog);
            GtkWidget* toplevel = dialog ? display->WidgetOf(*dialog) : nullptr;
            if (toplevel == nullptr || !testsupport::OnScreen(toplevel))
                return false;
            const PaneIDT view = PaneIDT(500 + PreferenceEditor::PaneOfEntry(entry - 1));
            LPane* shown = dialog->FindPaneByID(view);
            if (shown == nullptr || !shown->IsVisible() || settled++ < 2)
                return false;
            auto* pane = dynamic_cast<LView*>(shown);
            if (pane == nullptr)
                return false;
            pane->ForEachPane([&](LPane& p) {
                GtkWidget* w = display->ControlOf(p);
                if (w == nullptr || !testsupport::OnScreen(w) ||
                    !(GTK_IS_LABEL(w) || GTK_IS_COMBO_BOX(w)))
                    return;
                const int width = gtk_widget_get_allocated_width(w);
                const int height = gtk_widget_get_allocated_height(w);
                int least = 0, natural = 0;
                if (GTK_IS_LABEL(w)) {
                    gtk_widget_get_preferred_height_for_width(w, width, &least, &natural);
                    if (least > height)
                        cut.push_back(std::to_string(view) + " " + gtk_label_get_text(GTK_LABEL(w)));
                } else {
                    // It is as wide and as tall as its choices need.
                    gtk_widget_get_preferred_width(w, &least, &natural);
                    int tall = 0;
                    gtk_widget_get_preferred_height_for_width(w, width, &tall, &natural);
                    if (least > width || natural > height)
                        cut.push_back(std::to_string(view) + " pop-up " +
                                      std::to_string(p.GetPaneID()));
                }
            });
            if (entry == 12)
                return TypeIn(toplevel, GDK_KEY_Return);
            ++entry;
            settled = 0;
            dialog->FindPaneByID(3)->SetValue(entry);
            return false;
        },
        PressInDialog(1));
    EXPECT_TRUE(PreferenceEditor(&app, *prefs, false).Edit(true));
    EXPECT_FALSE(user.Rescued());
    EXPECT_EQ(entry, 12);
    EXPECT_EQ(cut, std::vector<std::string>{});
}
