// The lite edition's application object on the real screen, as the program starts it: the lite
// window with a new document and the tip window come up, a file given opens in its window, the
// program quits on the Quit command and when its last window is closed, a document given
// exports its site from the menu bar, and only what the user changed has Quit ask to save.

#include "ProgramScreenFixture.h"
#include "ScreenInput.h"
#include "StartedWisp.h"
#include "TextPaneScreen.h"
#include "app/LarchToolbar.h"
#include "app/Prefs.h"
#include "app/TipWindow.h"
#include "app/WispApp.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/views/WispMapView.h"
#include "model/Node.h"
#include "support/Resources.h"
#include "support/SiteFiles.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/UNavServicesDialogs.h"
#include "toolbox/sys/AppleEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using StartedApp = StartedWisp;

using testsupport::ItemLabelled;

// The file chooser that is up; null when none is.
GtkWidget* ChooserUp() {
    GList* all = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = all; w != nullptr; w = w->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && testsupport::OnScreen(GTK_WIDGET(w->data)))
            found = GTK_WIDGET(w->data);
    g_list_free(all);
    return found;
}

class ProgramScreen : public ProgramScreenFixture<StartedApp> {
protected:
    void SetUp() override {
        ProgramScreenFixture::SetUp();
        std::filesystem::copy_file(QF_RESOURCES "/tips/Tip of the day",
                                   MacOS() + "/Tip of the day");
        app = std::make_unique<StartedApp>();
    }
    // File ▸ Export… chosen as the user does, and the folder chooser answered with the site's
    // folder: the export runs inside the command.
    void ExportFromTheFileMenu(WispMapView* wisp, const std::string& site) {
        GtkWidget* bar = display->MenuBarOf(*wisp);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(bar); }));
        ASSERT_TRUE(TakeKeyboard(*wisp));
        GtkWidget* file = ItemLabelled(bar, "File");
        ASSERT_NE(file, nullptr);

        // The user answers the folder chooser: goes into the site's folder and presses Return.
        bool moved = false;
        std::string title;
        testsupport::UserDuring user(
            [&] {
                GtkWidget* dialog = ChooserUp();
                if (dialog == nullptr)
                    return false;
                auto* chooser = GTK_FILE_CHOOSER(dialog);
                if (!moved) {
                    title = gtk_window_get_title(GTK_WINDOW(dialog));
                    gtk_file_chooser_set_current_folder(chooser, site.c_str());
                    moved = true;
                    return false;
                }
                // The keys go to the chooser once it has the keyboard, which a window
                // manager gives it a moment after it came up.
                if (!gtk_window_is_active(GTK_WINDOW(dialog))) {
                    gtk_window_present(GTK_WINDOW(dialog));
                    return false;
                }
                gchar* chosen = gtk_file_chooser_get_filename(chooser);
                const bool ready = chosen != nullptr && site == chosen;
                g_free(chosen);
                return ready && testsupport::TypeIn(dialog, GDK_KEY_Return);
            },
            [] {
                if (GtkWidget* dialog = ChooserUp())
                    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
            });

        // File ▸ Export…: the pointer opens the menu, the keys go down to the item and choose it.
        testsupport::KeptPointer kept;
        testsupport::MovePointerTo(testsupport::CentreOf(file));
        testsupport::PointerButton(true);
        testsupport::PointerButton(false);
        GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(file));
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(menu); }));
        GtkWidget* item = ItemLabelled(menu, "Export…");
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(gtk_widget_is_sensitive(item));
        GdkWindow* popup = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
        const auto press = [&](guint key) {
            gdk_test_simulate_key(popup, -1, -1, key, GdkModifierType(0), GDK_KEY_PRESS);
            gdk_test_simulate_key(popup, -1, -1, key, GdkModifierType(0), GDK_KEY_RELEASE);
        };
        for (int downs = 0;
             downs < 12 && gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu)) != item;
             ++downs) {
            GtkWidget* before = gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu));
            press(GDK_KEY_Down);
            RunUntil(
                [&] { return gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu)) != before; });
        }
        ASSERT_EQ(gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu)), item);
        press(GDK_KEY_Return);
        // The export runs inside the command, once the chooser is answered.
        ASSERT_TRUE(RunUntil([&] {
            return user.Done() && std::filesystem::exists(site + "/Walk.html");
        })) << "chooser seen "
            << moved << " done " << user.Done() << " up " << (ChooserUp() != nullptr);
        EXPECT_FALSE(user.Rescued());
        EXPECT_EQ(title, "Choose export folder");
    }
    // The saved site document given to the program, open in its lite window.
    WispMapView* OpenTheSite(const std::string& file) {
        std::filesystem::copy_file(QF_FIXTURES "/export/site.qfn", folder / file);
        AEPostEvent({kCoreEventClass, kAEOpenDocuments, {FSSpec::FromPath(folder / file)}});
        app->Start();
        RunUntil([] {
            return Shown<WispMapView>() && Shown<WispMapView>()->GetUTF8Descriptor() == "site";
        });
        return Shown<WispMapView>();
    }
    // Clicks the mode's tab of the lite window and waits for the window to take the mode.
    void ClickTab(WispMapView* wisp, int mode) {
        GtkNotebook* strip = GTK_NOTEBOOK(display->ControlOf(*wisp->GetTabs()));
        ASSERT_NE(strip, nullptr);
        GtkWidget* label =
            gtk_notebook_get_tab_label(strip, gtk_notebook_get_nth_page(strip, mode - 1));
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(label); }));
        ASSERT_TRUE(testsupport::ClickAt(display->WidgetOf(*wisp), testsupport::CentreOf(label)));
        ASSERT_TRUE(RunUntil([&] { return wisp->GetMode() == mode; })) << mode;
    }
    // Chooses Quit while the user stands by the save question: answers it with Don't Save
    // and tells whether it came up.
    bool QuitAsksToSave() {
        bool asked = false;
        const auto question = [] {
            LControl* found = nullptr;
            for (LWindow* w : LWindow::GetWindowList())
                if (w->IsModal() && w->IsVisible())
                    w->ForEachPane([&](LPane& pane) {
                        if (auto* c = dynamic_cast<LControl*>(&pane);
                            c && c->GetValueMessage() == UNavServicesDialogs::kDontSaveMessage)
                            found = c;
                    });
            return found;
        };
        testsupport::UserDuring user(
            [&] {
                LControl* dontSave = question();
                if (dontSave == nullptr)
                    return false;
                asked = true;
                dontSave->SimulateHotSpotClick();
                return true;
            },
            [&] {});
        app->ProcessCommand(cmd_Quit);
        EXPECT_EQ(app->GetState(), LApplication::State::Quitting);
        return asked;
    }
    template <typename W> static W* Shown() {
        for (LWindow* window : LWindow::GetWindowList())
            if (auto* w = dynamic_cast<W*>(window); w && w->IsVisible())
                return w;
        return nullptr;
    }
};

TEST_F(ProgramScreen, ANewDocumentAndTheTipComeUpAndQuitEndsTheProgram) {
    app->Start();
    ASSERT_TRUE(RunUntil([] { return Shown<WispMapView>() && Shown<TipWindow>(); }));
    WispMapView* wisp = Shown<WispMapView>();
    EXPECT_EQ(wisp->GetUTF8Descriptor(), "untitled");
    // The new document's notes show where the window lays them out.
    MapPane* map = wisp->GetMapPane();
    ASSERT_NE(map, nullptr);
    const Node* inbox = wisp->GetHypertext()->FindNodeNamed("Inbox");
    ASSERT_NE(inbox, nullptr);
    const auto inked = [&] {
        const LayoutInfo* info = map->FindInfoFor(inbox);
        if (!info)
            return -1;
        const SPoint topLeft = map->LocalToPortPoint(info->rect.TopLeft());
        const Rect bounds = wisp->GetGlobalBounds();
        return testsupport::ScreenPixelsWhere(
            GdkPoint{bounds.left + topLeft.x, bounds.top + topLeft.y}, info->rect.Width(),
            info->rect.Height(),
            [](const guchar* p) { return p[0] < 215 || p[1] < 215 || p[2] < 215; });
    };
    EXPECT_TRUE(RunUntil([&] { return inked() > 20; })) << inked();
    app->ProcessCommand(cmd_Quit);
    EXPECT_EQ(app->GetState(), LApplication::State::Quitting);
}

// The start writes nothing a user would take for an error: under a window manager the menu bar
// grows its titles after the tip window was placed, while the manager's answer to its first
// size is still to come.
TEST_F(ProgramScreen, TheStartWritesNoWarningOfTheToolkit) {
    std::vector<std::string> written;
    const guint handler = g_log_set_handler(
        "Gtk", GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
        +[](const gchar*, GLogLevelFlags, const gchar* message, gpointer data) {
            static_cast<std::vector<std::string>*>(data)->emplace_back(message);
        },
        &written);
    app->Start();
    const bool up = RunUntil([] { return Shown<WispMapView>() && Shown<TipWindow>(); });
    // What the windows hear from the screen after they come up comes a moment later.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    g_log_remove_handler("Gtk", handler);
    ASSERT_TRUE(up);
    for (const std::string& message : written)
        ADD_FAILURE() << message;
}

TEST_F(ProgramScreen, AFileGivenOpensAndClosingTheLastWindowQuits) {
    std::filesystem::copy_file(QF_FIXTURES "/documents/every-section.qfn", folder / "notes.wisp");
    AEPostEvent({kCoreEventClass, kAEOpenDocuments, {FSSpec::FromPath(folder / "notes.wisp")}});
    app->QuitWithLastWindow(true);
    app->Start();
    ASSERT_TRUE(RunUntil([] { return Shown<WispMapView>() && Shown<TipWindow>(); }));
    EXPECT_EQ(Shown<WispMapView>()->GetUTF8Descriptor(), "notes");
    // The toolbar floats: it does not keep the program running.
    Shown<TipWindow>()->AttemptClose();
    ASSERT_TRUE(RunUntil([] { return Shown<TipWindow>() == nullptr; }));
    EXPECT_NE(app->GetState(), LApplication::State::Quitting);
    Shown<WispMapView>()->AttemptClose();
    EXPECT_TRUE(RunUntil([&] { return app->GetState() == LApplication::State::Quitting; }));
}

TEST_F(ProgramScreen, ExportChosenFromTheFileMenuWritesTheSiteWrittenDownByHand) {
    TimeEnvironment time{"UTC", "en_US"};
    namespace fs = std::filesystem;
    const std::string fixture = QF_FIXTURES "/export/";
    const fs::path out = folder / "out";
    const std::string site = (out / "site").string();
    fs::create_directories(site);
    fs::copy_file(fixture + "site.qfn", folder / "site.qfn");
    AEPostEvent({kCoreEventClass, kAEOpenDocuments, {FSSpec::FromPath(folder / "site.qfn")}});
    app->Start();
    ASSERT_TRUE(RunUntil([] {
        return Shown<WispMapView>() && Shown<WispMapView>()->GetUTF8Descriptor() == "site";
    }));
    WispMapView* wisp = Shown<WispMapView>();
    ASSERT_NO_FATAL_FAILURE(ExportFromTheFileMenu(wisp, site));

    testsupport::ExpectSameSite(fixture + "expected", site);
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(out))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"site"});
}

// Looking at a saved document and exporting it leave it as it was saved: Quit asks nothing.
TEST_F(ProgramScreen, ViewingAndExportingLeaveNothingForQuitToAskAbout) {
    TimeEnvironment time{"UTC", "en_US"};
    WispMapView* wisp = OpenTheSite("site.wisp");
    ASSERT_NE(wisp, nullptr);
    Hypertext* model = wisp->GetHypertext();
    GtkWidget* toplevel = display->WidgetOf(*wisp);
    const auto unchanged = [&](const char* step) {
        for (int passes = 0; passes < 3; ++passes)
            app->ProcessNextEvent();
        EXPECT_FALSE(model->IsModified()) << step;
    };
    unchanged("opened");
    // The tabs, the note text of the selected note among them, and back to the map.
    model->FindNodeNamed("Guide")->Select(false);
    for (int mode : {WispMapView::kMapMode, WispMapView::kOutlineMode, WispMapView::kChartMode,
                     WispMapView::kNoteMode, WispMapView::kMapMode, WispMapView::kNoteMode,
                     WispMapView::kOutlineMode}) {
        ASSERT_NO_FATAL_FAILURE(ClickTab(wisp, mode));
        unchanged("tab");
    }
    // The window moved and resized as a window manager would.
    const Rect before = wisp->GetGlobalBounds();
    gtk_window_move(GTK_WINDOW(toplevel), before.left + 40, before.top + 30);
    gtk_window_resize(GTK_WINDOW(toplevel), before.right - before.left + 60,
                      before.bottom - before.top + 50);
    EXPECT_TRUE(RunUntil([&] { return wisp->GetGlobalBounds().left == before.left + 40; }));
    unchanged("moved and resized");
    // A note's own text window opened, moved and closed.
    auto* doc = model->GetDocument();
    HypertextView* text = doc->ViewFactory(Views::kText, model->FindNodeNamed("Walk"), false);
    ASSERT_NE(text, nullptr);
    GtkWidget* textWindow = display->WidgetOf(*text);
    ASSERT_TRUE(RunUntil([&] { return textWindow && testsupport::OnScreen(textWindow); }));
    gtk_window_move(GTK_WINDOW(textWindow), 300, 260);
    EXPECT_TRUE(RunUntil([&] { return text->GetGlobalBounds().left == 300; }));
    text->AttemptClose();
    unchanged("note text window");
    if (TipWindow* tip = Shown<TipWindow>())
        tip->AttemptClose();
    unchanged("tip closed");
    const std::string site = folder / "site";
    std::filesystem::create_directories(site);
    ASSERT_NO_FATAL_FAILURE(ExportFromTheFileMenu(wisp, site));
    unchanged("exported");
    EXPECT_FALSE(QuitAsksToSave());
}

// A change the user makes still has Quit ask about it: text typed into the note pane.
TEST_F(ProgramScreen, TextTypedIntoANoteHasQuitAskToSaveIt) {
    WispMapView* wisp = OpenTheSite("site.wisp");
    ASSERT_NE(wisp, nullptr);
    Hypertext* model = wisp->GetHypertext();
    Node* walk = model->FindNodeNamed("Walk");
    walk->Select(false);
    ASSERT_NO_FATAL_FAILURE(ClickTab(wisp, WispMapView::kMapMode));
    walk->Select(false);
    ASSERT_NO_FATAL_FAILURE(ClickTab(wisp, WispMapView::kNoteMode));
    ASSERT_EQ(wisp->Current(), walk);
    FgvWTextView* pane = wisp->GetFgvWTextView();
    ASSERT_NE(pane, nullptr);
    LCommander::SwitchTarget(pane);
    const std::string was = walk->GetText();
    ASSERT_TRUE(testsupport::TypeIn(display->WidgetOf(*wisp), GDK_KEY_x));
    ASSERT_TRUE(RunUntil([&] { return wisp->GetTextDisplay()->Text() != was; }));
    ASSERT_NO_FATAL_FAILURE(ClickTab(wisp, WispMapView::kMapMode));
    EXPECT_NE(walk->GetText(), was);
    EXPECT_TRUE(model->IsModified());
    EXPECT_TRUE(QuitAsksToSave());
}

} // namespace
