// An alert and the preferences dialog on a real screen, opened from a press in a document
// window: each stands over that window, shows before its loop runs, and once it is gone the
// document takes the screen's presses again.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/PreferenceEditor.h"
#include "app/WispPrefs.h"
#include "platform/PDialog.h"
#include "platform/StPlacard.h"
#include "support/Resources.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>

using testsupport::CentreOf;
using testsupport::UserDuring;

namespace {

// A pane of the document that counts the presses reaching it.
struct PressCounter : LPane {
    explicit PressCounter(Rect frame) : LPane(5, frame) {}
    void ClickSelf(const SMouseDownEvent&) override {
        ++presses;
        if (onPress)
            onPress();
    }
    int presses = 0;
    std::function<void()> onPress;
};

class AlertScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        WispPrefs::Initialize();
        document = std::make_unique<LWindow>(3301, "Report", Rect{120, 120, 420, 560}, &app);
        pane = static_cast<PressCounter*>(
            document->AddSubPane(std::make_unique<PressCounter>(Rect{20, 20, 280, 420})));
        document->Show();
        ASSERT_NE(MappedWidgetOf(*document), nullptr);
    }
    void CloseWindows() override { document.reset(); }
    void TearDown() override {
        GtkScreenTest::TearDown();
        Prefs::SetGlobalPrefs(nullptr);
    }

    // The screen's own pointer pressed and let go at a point.
    static void PressAt(GdkPoint where) {
        testsupport::MovePointerTo(where);
        testsupport::PointerButton(true);
        testsupport::PointerButton(false);
    }
    // The modal window on the screen, once mapped; null before.
    LWindow* ModalUp() const {
        for (LWindow* w : LWindow::GetWindowList()) {
            GtkWidget* widget = w->IsModal() && w->IsVisible() ? display->WidgetOf(*w) : nullptr;
            if (widget != nullptr && testsupport::OnScreen(widget))
                return w;
        }
        return nullptr;
    }
    // The user, once the modal window is up: notes whether it stands over the document, then
    // presses its button of that pane id where GTK shows it.
    UserDuring PressWhenUp(PaneIDT button, bool& overDocument) {
        return UserDuring(
            [this, button, &overDocument] {
                LWindow* modal = ModalUp();
                LPane* pressed = modal ? modal->FindPaneByID(button) : nullptr;
                GtkWidget* widget = pressed ? display->ControlOf(*pressed) : nullptr;
                if (widget == nullptr || !testsupport::OnScreen(widget) ||
                    gtk_widget_get_allocated_width(widget) <= 1)
                    return false;
                overDocument = gtk_window_get_transient_for(GTK_WINDOW(display->WidgetOf(
                                   *modal))) == GTK_WINDOW(display->WidgetOf(*document));
                PressAt(CentreOf(widget));
                return true;
            },
            [this, button] {
                if (LWindow* modal = ModalUp())
                    static_cast<LControl*>(modal->FindPaneByID(button))->SimulateHotSpotClick();
            });
    }
    // Presses the document, once nothing stands over it there, and runs the loop until the
    // press has reached it.
    bool PressDocument(int presses) {
        const GdkPoint at = GlobalIn(*document, pane, 100, 100);
        if (!RunUntil([&] { return testsupport::ShowsAt(display->WidgetOf(*document), at); }))
            return false;
        PressAt(at);
        return RunUntil([&] { return pane->presses >= presses && ModalUp() == nullptr; });
    }

    std::unique_ptr<LWindow> document;
    PressCounter* pane = nullptr;
};

} // namespace

// Each stands over the document that it was opened from and, once it is gone, leaves the
// document the screen's presses: an alert as an export fails (its progress placard up when
// the alert comes), and the document's preferences dialog.
TEST_F(AlertScreen, AnAlertOrTheDocumentPreferencesStandOverTheDocumentWhichTakesPressesAfter) {
    const std::function<void()> opens[] = {
        [] {
            StPlacard placard("Exporting");
            warn("The export failed: the folder \"Pages\" is locked.");
        },
        [this] { PreferenceEditor(document.get(), *Prefs::Get(), false).Edit(false); },
    };
    for (const auto& open : opens) {
        pane->presses = 0;
        pane->onPress = [&] {
            if (pane->presses == 1)
                open();
        };
        bool overDocument = false;
        UserDuring user = PressWhenUp(1, overDocument);
        ASSERT_TRUE(PressDocument(1));
        EXPECT_TRUE(user.Done());
        EXPECT_FALSE(user.Rescued());
        EXPECT_TRUE(overDocument);
        EXPECT_TRUE(PressDocument(2));
    }
}

// The alert of a command chosen in a menu: the menu lets go of the pointer before the alert's
// loop runs, so the alert takes the press on its button and the document the next ones.
TEST_F(AlertScreen, AnAlertFromAMenuCommandLeavesNoGrabBehind) {
    GtkWidget* menu = gtk_menu_new();
    GtkWidget* item = gtk_menu_item_new_with_label("Export");
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    gtk_widget_show_all(menu);
    g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer) {
                         warn("The export failed: the folder \"Pages\" is locked.");
                     }),
                     nullptr);
    GtkWidget* toplevel = display->WidgetOf(*document);
    const GdkRectangle at{40, 40, 1, 1};
    gtk_menu_popup_at_rect(GTK_MENU(menu), gtk_widget_get_window(toplevel), &at,
                           GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, nullptr);
    bool overDocument = false;
    gint64 heldSince = 0;
    bool chosen = false;
    UserDuring user(
        [&] {
            if (!chosen) { // the item, held a moment as a hand does, then let go
                if (!testsupport::OnScreen(item) || gtk_widget_get_allocated_width(item) <= 1)
                    return false;
                if (heldSince == 0) {
                    testsupport::MovePointerTo(CentreOf(item));
                    testsupport::PointerButton(true);
                    heldSince = g_get_monotonic_time();
                    return false;
                }
                if (g_get_monotonic_time() - heldSince < 300000)
                    return false;
                testsupport::PointerButton(false);
                chosen = true;
                return false;
            }
            LWindow* modal = ModalUp();
            GtkWidget* ok = modal ? display->ControlOf(*modal->FindPaneByID(1)) : nullptr;
            if (ok == nullptr || !testsupport::OnScreen(ok) ||
                gtk_widget_get_allocated_width(ok) <= 1)
                return false;
            overDocument = gtk_window_get_transient_for(GTK_WINDOW(display->WidgetOf(*modal))) ==
                           GTK_WINDOW(toplevel);
            PressAt(CentreOf(ok));
            return true;
        },
        [this, menu] {
            if (LWindow* modal = ModalUp())
                static_cast<LControl*>(modal->FindPaneByID(1))->SimulateHotSpotClick();
            gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
        });
    ASSERT_TRUE(RunUntil([&] { return user.Done() && ModalUp() == nullptr; }));
    EXPECT_FALSE(user.Rescued());
    EXPECT_TRUE(overDocument);
    EXPECT_TRUE(PressDocument(1));
    gtk_widget_destroy(menu);
}
