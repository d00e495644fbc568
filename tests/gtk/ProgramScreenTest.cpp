// The lite edition's application object on the real screen, as the program starts it: the lite
// window with a new document and the tip window come up, a file given opens in its window, the
// program quits on the Quit command and when its last window is closed, and a document given
// exports its site from the menu bar.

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
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/views/WispMapView.h"
#include "support/Resources.h"
#include "support/SiteFiles.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/AppleEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

using StartedApp = StartedWisp;

class ProgramScreen : public ProgramScreenFixture<StartedApp> {
protected:
    void SetUp() override {
        ProgramScreenFixture::SetUp();
        std::filesystem::copy_file(QF_RESOURCES "/tips/Tip of the day",
                                   MacOS() + "/Tip of the day");
        app = std::make_unique<StartedApp>();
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

using testsupport::ItemLabelled;

// The file chooser that is up; null when none is.
GtkWidget* ChooserUp() {
    GList* all = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = all; w != nullptr; w = w->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            found = GTK_WIDGET(w->data);
    g_list_free(all);
    return found;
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
    auto& display = static_cast<toolbox::gtk::GtkDisplay&>(toolbox::Display::Get());
    GtkWidget* bar = display.MenuBarOf(*wisp);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(bar); }));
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
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(menu); }));
    GtkWidget* item = ItemLabelled(menu, "Export…");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(gtk_widget_is_sensitive(item));
    GdkWindow* popup = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
    const auto press = [&](guint key) {
        gdk_test_simulate_key(popup, -1, -1, key, GdkModifierType(0), GDK_KEY_PRESS);
        gdk_test_simulate_key(popup, -1, -1, key, GdkModifierType(0), GDK_KEY_RELEASE);
    };
    for (int downs = 0;
         downs < 12 && gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu)) != item; ++downs) {
        GtkWidget* before = gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu));
        press(GDK_KEY_Down);
        RunUntil([&] { return gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu)) != before; });
    }
    ASSERT_EQ(gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu)), item);
    press(GDK_KEY_Return);
    // The export runs inside the command, once the chooser is answered.
    ASSERT_TRUE(RunUntil([&] { return user.Done() && fs::exists(site + "/Walk.html"); }))
        << "chooser seen " << moved;
    EXPECT_FALSE(user.Rescued());
    EXPECT_EQ(title, "Choose export folder");

    testsupport::ExpectSameSite(fixture + "expected", site);
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(out))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"site"});
}

} // namespace
