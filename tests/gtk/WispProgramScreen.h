#pragma once
// The lite edition started on the real screen as a person meets it: the program's own start,
// its windows found as the screen shows them, and the user's hand on its menu bar.

#include "ProgramScreenFixture.h"
#include "ScreenInput.h"
#include "StartedWisp.h"
#include "TextPaneScreen.h"
#include "map/views/WispMapView.h"
#include "toolbox/framework/LWindow.h"
#include "views/FontMenu.h"
#include "views/ViewMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class WispProgramScreen : public ProgramScreenFixture<StartedWisp> {
protected:
    void SetUp() override {
        ProgramScreenFixture::SetUp();
        // The menus the windows share are counted in and out as windows come and go: the
        // program starts with none of them in, whatever an earlier test left counted.
        while (FontMenu::GetInstallCount() > 0)
            FontMenu::Remove();
        while (ViewMenu::GetInstallCount() > 0)
            ViewMenu::Remove();
        std::filesystem::copy_file(QF_RESOURCES "/tips/Tip of the day",
                                   MacOS() + "/Tip of the day");
        app = std::make_unique<StartedWisp>();
    }
    void TearDown() override {
        testsupport::DismissMenu();
        ProgramScreenFixture::TearDown();
    }

    // The first visible window of that kind; null when none is.
    template <typename W> static W* Shown() {
        for (LWindow* window : LWindow::GetWindowList())
            if (auto* w = dynamic_cast<W*>(window); w && w->IsVisible())
                return w;
        return nullptr;
    }

    // Starts the program and waits for its lite window to stand where its bounds say.
    WispMapView* StartAndWait() {
        app->Start();
        if (!RunUntil([] { return Shown<WispMapView>() != nullptr; }))
            return nullptr;
        WispMapView* wisp = Shown<WispMapView>();
        GtkWidget* bar = display->MenuBarOf(*wisp);
        if (bar == nullptr || !RunUntil([&] { return gtk_widget_get_mapped(bar); }))
            return nullptr;
        return wisp;
    }

    // Clicks a title of the menu bar with the screen's pointer and waits for its menu to be
    // up and laid out; the menu, or null.
    GtkWidget* OpenByPointer(GtkWidget* title) {
        testsupport::MovePointerTo(testsupport::CentreOf(title));
        testsupport::PointerButton(true);
        testsupport::PointerButton(false);
        GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
        if (menu == nullptr)
            return nullptr;
        GtkWidget* top = gtk_widget_get_toplevel(menu);
        const bool up =
            RunUntil([&] { return gtk_widget_get_mapped(menu) && gtk_widget_get_mapped(top); });
        toolbox::gtk::GtkDisplay::Drain();
        return up ? menu : nullptr;
    }

    testsupport::KeptPointer keptPointer;
};
