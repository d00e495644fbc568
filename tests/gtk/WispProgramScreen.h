#pragma once
// The lite edition started on the real screen as a person meets it: the program's own start,
// its windows found as the screen shows them, and the user's hand on its menu bar.

#include "ProgramScreenFixture.h"
#include "ScreenInput.h"
#include "StartedWisp.h"
#include "TextPaneScreen.h"
#include "app/TipWindow.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/views/WispMapView.h"
#include "model/Node.h"
#include "platform/SPortPoint.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/LWindow.h"
#include "views/FontMenu.h"
#include "views/ViewMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        wisp = Shown<WispMapView>();
        GtkWidget* bar = display->MenuBarOf(*wisp);
        if (bar == nullptr || !RunUntil([&] { return testsupport::OnScreen(bar); }))
            return nullptr;
        return wisp;
    }

    // Starts the program and waits for the tip of the day, which comes up in front of the lite
    // window, with the keyboard under a window manager: the lite window has it back before
    // the user's presses and keys.
    WispMapView* StartPastTheTip() {
        if (StartAndWait() == nullptr ||
            !RunUntil([] { return Shown<TipWindow>() != nullptr; }) || !TakeKeyboard(*wisp))
            return nullptr;
        return wisp;
    }

    // A press and its release where the screen's pointer is taken.
    static void Click(GdkPoint at) {
        testsupport::MovePointerTo(at);
        testsupport::PointerButton(true);
        testsupport::PointerButton(false);
    }
    // A click whose press the program has heard. A window manager that takes each press
    // first, to focus and raise the window it lands in, hands it on when it is done, and keys
    // typed meanwhile reach the program ahead of it, as no person's keys would.
    bool ClickHeard(GdkPoint at) {
        const unsigned before = Presses();
        Click(at);
        return RunUntil([&] { return Presses() > before; });
    }
    // The presses any of the program's widgets has heard, counted from the first call.
    static unsigned Presses() {
        static unsigned presses = 0;
        static const gulong hook = g_signal_add_emission_hook(
            g_signal_lookup("button-press-event", GTK_TYPE_WIDGET), 0,
            +[](GSignalInvocationHint*, guint count, const GValue* values, gpointer) -> gboolean {
                if (count > 1)
                    if (auto* event = static_cast<GdkEvent*>(g_value_get_boxed(&values[1])))
                        if (event->type == GDK_BUTTON_PRESS)
                            ++presses;
                return TRUE;
            },
            nullptr, nullptr);
        (void)hook;
        return presses;
    }
    // Clicks the lite window's tab of a mode and waits for the window to take it.
    void ClickTab(int mode) {
        GtkWidget* label = testsupport::TabLabel(display->ControlOf(*wisp->GetTabs()), mode - 1);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(label); }));
        Click(testsupport::CentreOf(label));
        ASSERT_TRUE(RunUntil([&] { return wisp->GetMode() == mode; })) << mode;
        toolbox::gtk::GtkDisplay::Drain();
    }
    // The point of the screen over the start of the note's title, where the map finds it.
    GdkPoint OnTitle(const Node* note) {
        MapPane* map = wisp->GetMapPane();
        EXPECT_TRUE(RunUntil([&] { return map->FindInfoFor(note) != nullptr; }));
        const LayoutInfo* info = map->FindInfoFor(note);
        if (info == nullptr)
            return {};
        const SRect title = info->titleRect.IsEmpty() ? info->rect : info->titleRect;
        const SPoint local(title.Left() + std::min(12, title.Width() / 2),
                           title.Top() + title.Height() / 2);
        EXPECT_EQ(map->FindNodeAt(SLocalPoint(map, local), true).node, note);
        const SPoint port = map->LocalToPortPoint(local);
        const Rect bounds = wisp->GetGlobalBounds();
        return GdkPoint{bounds.left + port.x, bounds.top + port.y};
    }
    static void DoubleClick(GdkPoint at) {
        Click(at);
        Click(at);
    }
    // A point of the note's body below its name, clear of the notes inside it and of its
    // corners' handles and badge.
    GdkPoint OnBody(const Node* note) {
        const LayoutInfo* info = wisp->GetMapPane()->FindInfoFor(note);
        if (info == nullptr)
            return {};
        const SPoint body = wisp->GetMapPane()->LocalToPortPoint(
            SPoint(info->rect.Left() + info->rect.Width() * 3 / 4, info->rect.Bottom() - 10));
        const Rect bounds = wisp->GetGlobalBounds();
        return GdkPoint{bounds.left + body.x, bounds.top + body.y};
    }
    Node* Named(const char* name) const { return wisp->GetHypertext()->FindNodeNamed(name); }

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
            RunUntil([&] { return testsupport::OnScreen(menu) && testsupport::OnScreen(top); });
        toolbox::gtk::GtkDisplay::Drain();
        return up ? menu : nullptr;
    }

    testsupport::KeptPointer keptPointer;
    WispMapView* wisp = nullptr; // the lite window, once started
};
