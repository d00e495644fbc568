// The lite window's menu bar as a person uses it: each menu clicked open with the pointer
// for the first time shows all its items, each at its full size, with its key shown as the
// screen names keys; the Font menu lists the fonts.

#include "TextPaneScreen.h"
#include "WispProgramScreen.h"
#include "app/TipWindow.h"
#include "hypertext/Hypertext.h"
#include "model/NodeVector.h"
#include "text/TextSpace.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/gfx/FontCatalog.h"
#include "views/CommandPolicy.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <map>
#include <string>
#include <vector>

namespace {

class MenuBarScreen : public WispProgramScreen {
protected:
    // The label showing an item's text, also when an icon stands before it.
    static GtkWidget* LabelOf(GtkWidget* item) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
        if (child == nullptr || GTK_IS_LABEL(child))
            return child;
        GList* parts = gtk_container_get_children(GTK_CONTAINER(child));
        GtkWidget* label = nullptr;
        for (GList* p = parts; p != nullptr; p = p->next)
            if (GTK_IS_LABEL(p->data))
                label = GTK_WIDGET(p->data);
        g_list_free(parts);
        return label;
    }

    // What the menu that is up shows: each item's label and its key as the screen names it
    // ("" for none, "-" for a divider). Each item is laid out at the size it asks for, inside
    // the menu's window.
    std::vector<std::pair<std::string, std::string>> ShownWhole(GtkWidget* menu) {
        std::vector<std::pair<std::string, std::string>> shown;
        GdkWindow* popup = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
        const int height = gdk_window_get_height(popup);
        int natural = 0;
        gtk_widget_get_preferred_height(menu, nullptr, &natural);
        GdkRectangle work{};
        gdk_monitor_get_workarea(gdk_display_get_primary_monitor(gdk_display_get_default()), &work);
        // A menu taller than the screen scrolls; any other opens at its full height.
        EXPECT_GE(height, std::min(natural, work.height));
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* i = items; i != nullptr; i = i->next) {
            GtkWidget* item = GTK_WIDGET(i->data);
            GtkAllocation a;
            gtk_widget_get_allocation(item, &a);
            int wanted = 0;
            gtk_widget_get_preferred_width(item, nullptr, &wanted);
            EXPECT_GE(a.width, wanted);
            EXPECT_GT(a.height, 0);
            if (GTK_IS_SEPARATOR_MENU_ITEM(item)) {
                shown.emplace_back("-", "");
                continue;
            }
            GtkWidget* label = LabelOf(item);
            std::string key;
            if (label != nullptr && GTK_IS_ACCEL_LABEL(label)) {
                guint keyval = 0;
                GdkModifierType mods{};
                gtk_accel_label_get_accel(GTK_ACCEL_LABEL(label), &keyval, &mods);
                if (keyval != 0) {
                    gchar* named = gtk_accelerator_get_label(keyval, mods);
                    key = named;
                    g_free(named);
                }
            }
            shown.emplace_back(label ? gtk_label_get_text(GTK_LABEL(label)) : "", key);
        }
        g_list_free(items);
        return shown;
    }

    void CloseMenu(GtkWidget* bar, GtkWidget* menu) {
        // The bar may build its menus anew once this one is closed: the menu is held until
        // it has been seen to go.
        g_object_ref(menu);
        testsupport::HoldKey(GDK_KEY_Escape, true);
        testsupport::HoldKey(GDK_KEY_Escape, false);
        EXPECT_TRUE(RunUntil([&] {
            return !testsupport::OnScreen(menu) &&
                   gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(bar)) == nullptr;
        }));
        g_object_unref(menu);
    }
};

TEST_F(MenuBarScreen, EachMenuOpensWholeTheFirstTimeWithItsKeysNamed) {
    WispMapView* wisp = StartAndWait();
    ASSERT_NE(wisp, nullptr);
    GtkWidget* bar = display->MenuBarOf(*wisp);
    const LMenuBar* source = LMenuBar::GetCurrentMenuBar();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(RunUntil([] { return Shown<TipWindow>() != nullptr; }));
    // The tip stands in front; the lite window's menus are opened once it is active again.
    ASSERT_TRUE(TakeKeyboard(*wisp));
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> seen;
    // The bar follows the framework's as menus come and go: each title is found anew.
    const auto titleAt = [&](std::size_t index) -> GtkWidget* {
        GtkWidget* title = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            GList* titles = gtk_container_get_children(GTK_CONTAINER(bar));
            title = GTK_WIDGET(g_list_nth_data(titles, guint(index)));
            const bool all = g_list_length(titles) == source->GetMenus().size();
            g_list_free(titles);
            return all;
        }));
        return title;
    };
    for (std::size_t index = 0; index < source->GetMenus().size(); ++index) {
        GtkWidget* title = titleAt(index);
        ASSERT_NE(title, nullptr);
        const std::string name = gtk_menu_item_get_label(GTK_MENU_ITEM(title));
        const LMenu& menu = *source->GetMenus()[index];
        EXPECT_EQ(name, menu.GetUTF8Title());
        ASSERT_EQ(seen.count(name), 0u) << name << " opened before";
        // A menu with nothing in it does not open.
        EXPECT_EQ(gtk_widget_is_sensitive(title), menu.CountItems() > 0) << name;
        if (menu.CountItems() == 0)
            continue;
        GtkWidget* up = OpenByPointer(title);
        ASSERT_NE(up, nullptr) << name;
        const auto shown = ShownWhole(up);
        ASSERT_EQ(shown.size(), std::size_t(menu.CountItems())) << name;
        for (SInt16 i = 1; i <= menu.CountItems(); ++i) {
            const LMenu::Item& item = *menu.GetItem(i);
            const auto& [label, key] = shown[std::size_t(i - 1)];
            // Each item shows a text where the framework's item has one.
            if (!item.text.empty()) {
                EXPECT_FALSE(label.empty()) << name << " " << i;
            }
            EXPECT_EQ(key.find("U+"), std::string::npos) << name << " " << label << " " << key;
            if (item.key != 0 && item.text != "-") {
                EXPECT_FALSE(key.empty()) << name << " " << label;
            }
        }
        seen[name] = shown;
        CloseMenu(bar, up);
    }

    // Keys as the screen names them, arrows and Return among them.
    const std::vector<std::pair<std::string, std::string>> file = seen["File"];
    const auto keyOf = [](const std::vector<std::pair<std::string, std::string>>& items,
                          const std::string& label) {
        for (const auto& [text, key] : items)
            if (text == label)
                return key;
        return std::string("(no item)");
    };
    EXPECT_EQ(keyOf(file, "Save"), "Ctrl+S");
    EXPECT_EQ(keyOf(seen["Wisp"], "Quit"), "Ctrl+Q");
    EXPECT_EQ(keyOf(seen["View"], "Expand"), "Ctrl+Right");
    EXPECT_EQ(keyOf(seen["View"], "Show Container"), "Ctrl+Alt+Up");
}

TEST_F(MenuBarScreen, TheFontMenuOfATextWindowListsTheFonts) {
    WispMapView* wisp = StartAndWait();
    ASSERT_NE(wisp, nullptr);
    Node* inbox = wisp->GetHypertext()->FindNodeNamed("Inbox");
    ASSERT_NE(inbox, nullptr);
    wisp->GetCommands()->OpenTextSpaces(NodeVector({inbox}));
    ASSERT_TRUE(RunUntil([] { return Shown<TextSpace>() != nullptr; }));
    GtkWidget* bar = display->MenuBarOf(*Shown<TextSpace>());
    ASSERT_NE(bar, nullptr);
    // The text window comes to the front, with its menus.
    Shown<TextSpace>()->Select();
    ASSERT_TRUE(TakeKeyboard(*Shown<TextSpace>()));
    GtkWidget* font = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        font = testsupport::ItemLabelled(bar, "Font");
        return font != nullptr && testsupport::OnScreen(font);
    }));
    GtkWidget* up = OpenByPointer(font);
    ASSERT_NE(up, nullptr);
    const auto shown = ShownWhole(up);
    const std::vector<std::string> fonts = toolbox::FontCatalog::Get().FamilyNames();
    ASSERT_FALSE(fonts.empty());
    ASSERT_EQ(shown.size(), fonts.size());
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_EQ(shown[i].first, fonts[i]);
    }
    CloseMenu(bar, up);
}

} // namespace
