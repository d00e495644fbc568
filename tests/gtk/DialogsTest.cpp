// Modal dialogs, alerts, pop-up menus and the choosers on a real screen, worked by the
// user's keys and presses from inside the modal loops they run.

#include "ScreenInput.h"
#include "platform/PDialog.h"
#include "support/Resources.h"
#include "toolbox/display/PrintSession.h"
#include "toolbox/display/gtk/GtkChoosers.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/display/gtk/ScreenOverlays.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/StDialogHandler.h"

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

using testsupport::CentreOf;
using testsupport::ClickAt;
using testsupport::TypeIn;
using testsupport::UserDuring;
using toolbox::gtk::GtkDisplay;

namespace {

constexpr ResIDT kLinkDialog = 220;
constexpr PaneIDT kLinkType = 100, kOK = 1;

// The display calls under test block in modal loops of their own, so each test sets up a
// UserDuring first. Its first callback is the user's step, tried again while it returns false; its
// second is the rescue that ends a stuck loop. The app is built before SetUp and destroyed after
// TearDown, so it exists at both ends with no test display installed.
class GtkDialogsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // A failed ASSERT returns from this function, so the resources are not loaded when no
        // screen opens.
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
    }

    void SetUp() override {
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        // Install has taken the ownership. This pointer is borrowed and good until TearDown
        // installs null; the cast holds because a GtkDisplay was installed one line above.
        display = static_cast<GtkDisplay*>(&toolbox::Display::Get());
    }

    void TearDown() override {
        // Drained while the display is still installed, before it is taken away.
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }

    // The dialog on the screen now, once its widgets are laid out; null before.
    LWindow* DialogUp() const {
        for (LWindow* w : LWindow::GetWindowList()) {
            // The widget is looked up just for a visible modal window, and may still be null; then
            // the search goes on to the next window.
            GtkWidget* widget = w->IsModal() && w->IsVisible() ? display->WidgetOf(*w) : nullptr;
            if (widget != nullptr && testsupport::OnScreen(widget))
                return w;
        }
        return nullptr;
    }

    // A mapped GTK window of that type (a chooser or a menu's window); null when none is up.
    static GtkWidget* Up(GType type) {
        // The caller owns the list but not the windows in it, so the list alone is freed and the
        // widget returned is a borrowed pointer.
        GList* all = gtk_window_list_toplevels();
        GtkWidget* found = nullptr;
        for (GList* w = all; w != nullptr && found == nullptr; w = w->next) {
            GtkWidget* widget = GTK_WIDGET(w->data);
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
            if (!testsupport::OnScreen(widget))
                continue;
            // A chooser is itself the toplevel, while GTK puts a GtkMenu as the child of a popup
            // window. For a menu the child is returned, not the window around it, and a caller who
            // needs the window must ask for the toplevel.
            if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type))
                found = widget;
            else if (child != nullptr && G_TYPE_CHECK_INSTANCE_TYPE(child, type))
                found = child;
        }
        g_list_free(all);
        return found;
    }

    // Ends whatever dialog of the display is up, so that a failing test does not hang.
    std::function<void()> PressOKOfDialog() {
        // The dialog is looked up when the rescue runs, not when it is made, so a dialog opened
        // later is found and one already gone is left alone. The dialog needs an LControl with the
        // ID kOK.
        return [this] {
            if (LWindow* d = DialogUp())
                static_cast<LControl*>(d->FindPaneByID(kOK))->SimulateHotSpotClick();
        };
    }

    // Runs the dialog until OK or Cancel answers.
    static MessageT RunToEnd(StDialogHandler& handler) {
        // DoDialog can return with other messages too, or with none, so it is called again until
        // one of the two closing answers comes.
        MessageT message = msg_Nothing;
        do
            message = handler.DoDialog();
        while (message != msg_OK && message != msg_Cancel);
        return message;
    }

    LApplication app;
    GtkDisplay* display = nullptr;
};

TEST_F(GtkDialogsTest, AnAlertShowsItsMessageAndReturnPressesOK) {
    std::string shown;
    // Made before warn(), which does not return until the alert is answered; a step set up after
    // it would come too late.
    UserDuring user(
        [&] {
            LWindow* alert = DialogUp();
            GtkWidget* text = alert ? display->ControlOf(*alert->FindPaneByID(100)) : nullptr;
            if (text == nullptr || !testsupport::OnScreen(text))
                return false;
            // Copied into a std::string before the key is sent, since the label belongs to an
            // alert that Return closes.
            shown = gtk_label_get_text(GTK_LABEL(text));
            return TypeIn(display->WidgetOf(*alert), GDK_KEY_Return);
        },
        PressOKOfDialog());
    warn("The disk is full.");
    EXPECT_TRUE(user.Done());
    // The rescue presses OK as well, so warn() returning does not prove that the key worked. This
    // check tells the two apart.
    EXPECT_FALSE(user.Rescued());
    EXPECT_EQ(shown, "The disk is full.");
}

TEST_F(GtkDialogsTest, TextTypedIntoADialogStaysInItsPaneWhenReturnPressesOK) {
    StDialogHandler handler(kLinkDialog, &app);
    LWindow& dialog = *handler.GetDialog();
    dialog.Show();
    auto* edit = static_cast<LEditText*>(dialog.FindPaneByID(kLinkType));
    // Each call does at most one stage and then goes back to the loop, so that GTK can handle the
    // events before the next is tried: click, wait for the focus, type, wait for the text, press
    // Return.
    int stage = 0;
    UserDuring user(
        [&] {
            // Being mapped is not enough for a click: the entry must also have its laid out width,
            // 224, before its centre is used.
            GtkWidget* toplevel = display->WidgetOf(dialog);
            GtkWidget* entry = display->ControlOf(*edit);
            if (DialogUp() == nullptr || !testsupport::OnScreen(entry) ||
                gtk_widget_get_allocated_width(entry) != 224)
                return false;
            if (stage == 0) { // into the field, which takes the keys
                ClickAt(toplevel, CentreOf(entry));
                stage = 1;
            } else if (stage == 1 && gtk_widget_has_focus(entry)) {
                // Return follows in a later stage, once the pane itself holds "iS", so the test
                // does not depend on keys still on their way when the dialog closes.
                TypeIn(toplevel, GDK_KEY_i);
                TypeIn(toplevel, GDK_KEY_S, GDK_SHIFT_MASK);
                stage = 2;
            } else if (stage == 2 && edit->GetText() == "iS") {
                return TypeIn(toplevel, GDK_KEY_Return);
            }
            return false;
        },
        PressOKOfDialog());
    // The handler lives to the end of the test, so the dialog and its edit pane can still be read
    // after the answer.
    EXPECT_EQ(RunToEnd(handler), msg_OK);
    EXPECT_FALSE(user.Rescued());
    EXPECT_EQ(edit->GetText(), "iS");
    // It stands over nothing here, as no document window is open; it is modal, and a dialog
    // to a window manager, which keeps it over the palettes then too.
    EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(display->WidgetOf(dialog))));
    EXPECT_EQ(gtk_window_get_type_hint(GTK_WINDOW(display->WidgetOf(dialog))),
              GDK_WINDOW_TYPE_HINT_DIALOG);
}

TEST_F(GtkDialogsTest, EscapePressesCancelAndADisabledDefaultButtonIsNotPressed) {
    StDialogHandler handler(kLinkDialog, &app);
    LWindow& dialog = *handler.GetDialog();
    dialog.FindPaneByID(kOK)->Disable();
    dialog.Show();
    int stage = 0;
    UserDuring user(
        [&] {
            if (DialogUp() == nullptr)
                return false;
            GtkWidget* toplevel = display->WidgetOf(dialog);
            // The first call with the dialog up sends Return and the next sends Escape. Were the
            // disabled OK pressed, the loop would end with msg_OK and the check for msg_Cancel
            // would fail.
            if (stage++ == 0) {
                TypeIn(toplevel, GDK_KEY_Return); // nothing to press
                return false;
            }
            return TypeIn(toplevel, GDK_KEY_Escape);
        },
        [&] { static_cast<LControl*>(dialog.FindPaneByID(2))->SimulateHotSpotClick(); });
    // The rescue presses pane 2, as OK is disabled here. That gives msg_Cancel too, so Rescued()
    // must also be checked to know that Escape did it.
    EXPECT_EQ(RunToEnd(handler), msg_Cancel);
    EXPECT_FALSE(user.Rescued());
}

TEST_F(GtkDialogsTest, APopUpMenuAnswersTheItemClickedAndZeroWhenDismissed) {
    LMenu menu(400, "Pick");
    menu.AppendItems("One;Two;(Off;Four");
    // A Point has its vertical part first: this is y 300, x 250. The item asked for should have
    // its top within 8 pixels of y 300.
    const Point where{300, 250};
    int popUpTop = -1;
    gint64 pressedAt = 0;
    UserDuring choose(
        [&] {
            GtkWidget* shown = Up(GTK_TYPE_MENU);
            if (shown == nullptr)
                return false;
            GList* items = gtk_container_get_children(GTK_CONTAINER(shown));
            // GTK counts children from 0 and PopUpMenu answers from 1, so child 1, "Two", is
            // answer 2.
            GtkWidget* second = GTK_WIDGET(g_list_nth_data(items, 1));
            g_list_free(items);
            GtkAllocation a;
            gtk_widget_get_allocation(second, &a);
            // A widget not yet laid out has an allocation of 1 by 1, whose centre would be the
            // wrong place to press.
            if (a.height <= 1)
                return false;
            // The top edge on the screen: with a centre at y 312 and a height of 24 it is 300. It
            // is taken before the release, as the menu goes away after that.
            popUpTop = CentreOf(second).y - a.height / 2;
            // Held a moment, as a release at once only leaves the menu up.
            if (pressedAt == 0) {
                testsupport::MovePointerTo(CentreOf(second));
                testsupport::PointerButton(true);
                pressedAt = g_get_monotonic_time();
                return false;
            }
            // The monotonic clock counts microseconds, so the button is held for at least 0.3
            // seconds. A pressedAt of 0 stands for not pressed yet.
            if (g_get_monotonic_time() - pressedAt < 300000)
                return false;
            testsupport::PointerButton(false);
            return true;
        },
        [] {
            if (GtkWidget* shown = Up(GTK_TYPE_MENU))
                gtk_menu_shell_deactivate(GTK_MENU_SHELL(shown));
        });
    // The 2 in the request names the item to put under the point, and the expected 2 is the item
    // clicked. They agree because the step clicks that same item.
    EXPECT_EQ(display->PopUpMenu({&menu, where, 2}), 2);

    EXPECT_FALSE(choose.Rescued());
    // The pop-up item was put under the point.
    EXPECT_NEAR(popUpTop, where.v, 8);

    UserDuring dismiss(
        [&] {
            GtkWidget* shown = Up(GTK_TYPE_MENU);
            // Up returns the menu, but the key is sent to the window that holds it.
            return shown != nullptr && TypeIn(gtk_widget_get_toplevel(shown), GDK_KEY_Escape);
        },
        [] {
            if (GtkWidget* shown = Up(GTK_TYPE_MENU))
                gtk_menu_shell_deactivate(GTK_MENU_SHELL(shown));
        });
    // Items count from 1, which leaves 0 free to mean that nothing was chosen.
    EXPECT_EQ(display->PopUpMenu({&menu, where, 1}), 0);
    EXPECT_FALSE(dismiss.Rescued());
}

// The first widget of that type inside a container, depth first.
GtkWidget* FindWidget(GtkWidget* within, GType type) {
    // Tested before the children, so a container that is itself of the type is returned without a
    // look inside.
    if (G_TYPE_CHECK_INSTANCE_TYPE(within, type))
        return within;
    if (!GTK_IS_CONTAINER(within))
        return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(within));
    GtkWidget* found = nullptr;
    for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
        found = FindWidget(GTK_WIDGET(c->data), type);
    g_list_free(children);
    return found;
}

// Presses a key in the chooser of that type once it is up and ready.
UserDuring KeyInChooser(GType type, guint key, std::function<bool(GtkWidget*)> ready = {}) {
    // The step runs after this function has returned, so it copies type, key and ready; the inner
    // lambda may use references because it is called on the spot. The caller must keep the result
    // alive through the modal call.
    return UserDuring(
        [=] {
            GtkWidget* dialog = [&]() -> GtkWidget* {
                GList* all = gtk_window_list_toplevels();
                GtkWidget* found = nullptr;
                for (GList* w = all; w != nullptr; w = w->next)
                    if (G_TYPE_CHECK_INSTANCE_TYPE(w->data, type) &&
                        testsupport::OnScreen(GTK_WIDGET(w->data)))
                        found = GTK_WIDGET(w->data);
                g_list_free(all);
                return found;
            }();
            // An empty std::function is false, so without a ready test the key goes as soon as the
            // chooser is on the screen. A given test may be called many times and may prepare the
            // chooser between calls.
            if (dialog == nullptr || (ready && !ready(dialog)))
                return false;
            return TypeIn(dialog, key);
        },
        [type] {
            // Answers as if the window had been closed. It does not ask for the chooser to be on
            // the screen, so one that was not mapped in time is ended too.
            GList* all = gtk_window_list_toplevels();
            for (GList* w = all; w != nullptr; w = w->next)
                if (G_TYPE_CHECK_INSTANCE_TYPE(w->data, type))
                    gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_DELETE_EVENT);
            g_list_free(all);
        });
}

TEST_F(GtkDialogsTest, TheFileChooserAnswersCancelAndAChoice) {
    // An array and not a pointer to a literal, since mkdtemp writes the real name over the X's in
    // place.
    char folder[] = "/tmp/qf-choose-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/Notes.xml";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    toolbox::FileRequest request;
    request.message = "Open which document?";
    request.startPath = file;
    {
        // Each user has a block of its own, so the first is gone before the second is made.
        UserDuring user = KeyInChooser(GTK_TYPE_FILE_CHOOSER_DIALOG, GDK_KEY_Escape);
        EXPECT_EQ(display->AskFile(request), std::nullopt);
        EXPECT_FALSE(user.Rescued());
    }
    {
        UserDuring user =
            KeyInChooser(GTK_TYPE_FILE_CHOOSER_DIALOG, GDK_KEY_Return, [&](GtkWidget* d) {
                // The name is null until the chooser has a selection. Return is held back until it
                // is the requested file; g_free accepts null.
                gchar* selected = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
                const bool ready = selected != nullptr && file == selected;
                g_free(selected);
                EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(d)), "Open which document?");
                return ready;
            });
        EXPECT_EQ(display->AskFile(request), file);
        EXPECT_FALSE(user.Rescued());
    }
    // The file goes first, because rmdir removes just an empty folder.
    std::remove(file.c_str());
    rmdir(folder);
}

TEST_F(GtkDialogsTest, TheColourPickerAnswersCancelAndAChoiceKeepingSixteenBitChannels) {
    // Red and green have unlike bytes, so a trip through 8 bits would show: 0x1234 would come back
    // as 0x1212 and 0xABCD as 0xABAB. Blue, 0x0F0F, would survive it.
    const RGBColor initial{0x1234, 0xABCD, 0x0F0F};
    // Values unlike the initial colour, so that a red still at 1 after Cancel shows the result was
    // not written.
    RGBColor chosen{1, 2, 3};
    {
        UserDuring user = KeyInChooser(GTK_TYPE_COLOR_CHOOSER_DIALOG, GDK_KEY_Escape);
        EXPECT_FALSE(display->PickColor("Fill", initial, chosen));
        EXPECT_FALSE(user.Rescued());
        EXPECT_EQ(chosen.red, 1);
    }
    {
        // Nothing is picked in the dialog: Return accepts the colour it was opened with, so the
        // answer must equal the initial one exactly.
        UserDuring user = KeyInChooser(GTK_TYPE_COLOR_CHOOSER_DIALOG, GDK_KEY_Return);
        EXPECT_TRUE(display->PickColor("Fill", initial, chosen));
        EXPECT_FALSE(user.Rescued());
        EXPECT_EQ(chosen.red, initial.red);
        EXPECT_EQ(chosen.green, initial.green);
        EXPECT_EQ(chosen.blue, initial.blue);
    }
}

TEST_F(GtkDialogsTest, ThePrintDialogAnswersCancelAndAChoice) {
    // The 300 and the 50 come back below as the resolution in dots per inch and the scale in
    // percent.
    const toolbox::Display::PrintRequest request{"Plans", 300, 50};
    {
        UserDuring user = KeyInChooser(GTK_TYPE_PRINT_UNIX_DIALOG, GDK_KEY_Escape);
        EXPECT_FALSE(display->AskPrint(request));
        EXPECT_FALSE(user.Rescued());
        EXPECT_EQ(display->Choosers().LastPrintSettings(), nullptr);
    }
    {
        // The user picks the first printer of the list, once the printers are in.
        UserDuring user =
            KeyInChooser(GTK_TYPE_PRINT_UNIX_DIALOG, GDK_KEY_Return, [](GtkWidget* d) {
                GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(d);
                // Takes at least two calls when nothing is selected: one puts the cursor on the
                // first row and returns false, and a later one finds the printer selected and lets
                // Return be sent. The list may be empty at first, as GTK fills it while the loop
                // runs.
                if (gtk_print_unix_dialog_get_selected_printer(print) != nullptr)
                    return true;
                GtkWidget* list = FindWidget(d, GTK_TYPE_TREE_VIEW);
                GtkTreeModel* model = list ? gtk_tree_view_get_model(GTK_TREE_VIEW(list)) : nullptr;
                if (model != nullptr && gtk_tree_model_iter_n_children(model, nullptr) > 0) {
                    GtkTreePath* first = gtk_tree_path_new_first();
                    gtk_tree_view_set_cursor(GTK_TREE_VIEW(list), first, nullptr, FALSE);
                    gtk_tree_path_free(first);
                }
                return false;
            });
        EXPECT_TRUE(display->AskPrint(request));
        EXPECT_FALSE(user.Rescued());
        GtkPrintSettings* settings = display->Choosers().LastPrintSettings();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(gtk_print_settings_get_resolution(settings), 300);
        EXPECT_DOUBLE_EQ(gtk_print_settings_get_scale(settings), 50);
        // The pages go to the chosen printer, here the one that prints to a file.
        gchar* printed = nullptr;
        // Just the unique name is wanted, so the open descriptor that comes with it is closed at
        // once.
        close(g_file_open_tmp("qf-printed-XXXXXX.pdf", &printed, nullptr));
        gchar* uri = g_filename_to_uri(printed, nullptr, nullptr);
        // Changed in the settings the display keeps from the dialog. The session below is not
        // handed them, so the bytes arriving in this file show that it uses the chosen ones.
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
        const std::string pdf = "%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n";
        toolbox::PrintSpec spec;
        EXPECT_TRUE(toolbox::PrintSession(spec).SendPages("Plans", pdf));
        gchar* contents = nullptr;
        gsize length = 0;
        EXPECT_TRUE(g_file_get_contents(printed, &contents, &length, nullptr));
        // A failed read leaves contents null and length 0; the comparison is then with an empty
        // string and fails without a crash.
        EXPECT_EQ(std::string(contents ? contents : "", length), pdf);
        g_free(contents);
        g_unlink(printed);
        g_free(uri);
        g_free(printed);
    }
}

TEST_F(GtkDialogsTest, TheScreenLineAndTheBalloonStandOverEverythingOneOfEachAtATime) {
    // Reads the root window, so it sees what is really on the screen, whichever window drew it. It
    // takes x first, unlike Point and Rect.
    const auto pixel = [](int x, int y) {
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, 1, 1);
        const guchar* p = gdk_pixbuf_get_pixels(shot);
        const std::array<int, 3> rgb{p[0], p[1], p[2]};
        g_object_unref(shot);
        return rgb;
    };
    toolbox::gtk::ScreenOverlays& overlays = display->Overlays();
    // A Rect is top, left, bottom, right: this balloon covers x 100 to 300 and y 100 to 160. The
    // pixel at 290, 110 is inside it and the one at 310, 110 is ten past its right edge.
    display->ShowBalloon({Rect{100, 100, 160, 300}, "Drop here", RGBColor{0xFFFF, 0xFFFF, 0},
                          RGBColor{0, 0, 0}, true, 0});
    GtkWidget* first = overlays.BalloonWindow();
    ASSERT_NE(first, nullptr);
    // Filled with its colour at its bounds; the mouse passes through it.
    EXPECT_TRUE(testsupport::LoopUntil([&] {
        return pixel(290, 110) == std::array<int, 3>{255, 255, 0};
    }));
    // Looked at after the inside has turned yellow, when the balloon is known to be drawn; before
    // that it would pass for nothing.
    EXPECT_NE(pixel(310, 110), (std::array<int, 3>{255, 255, 0}));
    // Placed well away from the first, so that the yellow going from 290, 110 means the first
    // balloon was removed and not covered.
    display->ShowBalloon({Rect{400, 400, 440, 500}, "Other", RGBColor{0, 0xFFFF, 0xFFFF},
                          RGBColor{0, 0, 0}, false, 1});
    EXPECT_NE(overlays.BalloonWindow(), nullptr);
    EXPECT_TRUE(testsupport::LoopUntil([&] {
        return pixel(290, 110) != std::array<int, 3>{255, 255, 0};
    })); // the last went
    display->HideBalloon();
    EXPECT_EQ(overlays.BalloonWindow(), nullptr);

    // The line's window is the stroke alone, over a balloon too.
    display->ShowBalloon({Rect{600, 600, 700, 800}, "", RGBColor{0xFFFF, 0xFFFF, 0xFFFF},
                          RGBColor{0xFFFF, 0xFFFF, 0xFFFF}, false, 0});
    // A level line at y 650 from x 620 to 780, three pixels thick. The pixel at 700, 650 is on it;
    // the one at 700, 640 must still show the white balloon, which a window larger than the stroke
    // would hide.
    display->ShowScreenLine(Point{650, 620}, Point{650, 780}, 3);
    EXPECT_TRUE(testsupport::LoopUntil([&] {
        return pixel(700, 650) == std::array<int, 3>{0, 0, 0} &&
               pixel(700, 640) == std::array<int, 3>{255, 255, 255};
    }));
    // An upright line at x 700. The pixel at 650, 650 was on the first line and is not on this
    // one, so its turning white shows that the new line replaced the old.
    display->ShowScreenLine(Point{620, 700}, Point{680, 700}, 1);
    EXPECT_TRUE(testsupport::LoopUntil([&] {
        return pixel(650, 650) == std::array<int, 3>{255, 255, 255};
    }));
    display->HideScreenLine();
    EXPECT_EQ(overlays.LineWindow(), nullptr);
    display->HideBalloon();
}

} // namespace
