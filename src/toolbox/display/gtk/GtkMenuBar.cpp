#include "toolbox/display/gtk/GtkMenuBar.h"

#include "toolbox/display/gtk/GtkKeys.h"
#include "toolbox/display/gtk/GtkMenuIcons.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LMenu.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <exception>

namespace toolbox::gtk {
namespace {

// Hierarchical menus lead on to others; a loop among them stops here.
constexpr int kMaxDepth = 8;

struct ItemRef {
    CommandT command;
};

void OnActivate(GtkMenuItem*, ItemRef* ref) {
    try {
        LCommander::ProcessCommand(ref->command);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillfern: a menu command failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quillfern: a menu command failed\n");
    }
}

void ShowKey(GtkWidget* item, const LMenu::Item& source) {
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
    if (source.key == 0 || !GTK_IS_ACCEL_LABEL(label))
        return;
    unsigned mods = 0;
    if (!(source.modifiers & LMenuBar::kNoCommandModifier))
        mods |= GDK_CONTROL_MASK;
    if (source.modifiers & LMenuBar::kShiftModifier)
        mods |= GDK_SHIFT_MASK;
    if (source.modifiers & LMenuBar::kOptionModifier)
        mods |= GDK_MOD1_MASK;
    if (source.modifiers & LMenuBar::kControlModifier)
        mods |= GDK_SUPER_MASK;
    const guint keyval = gdk_keyval_to_lower(gdk_unicode_to_keyval(source.key));
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), keyval, GdkModifierType(mods));
}

} // namespace

MenuBarPeer::MenuBarPeer() : mBar(gtk_menu_bar_new()) {
    g_object_ref_sink(mBar);
    gtk_widget_set_no_show_all(mBar, TRUE);
}

MenuBarPeer::~MenuBarPeer() { g_object_unref(mBar); }

void MenuBarPeer::Mirror() {
    std::vector<Title> titles;
    if (const LMenuBar* bar = LMenuBar::GetCurrentMenuBar())
        for (const LMenu* menu : bar->GetMenus())
            titles.push_back({menu, menu->GetUTF8Title()});
    if (titles == mTitles)
        return;
    mTitles = titles;
    GList* children = gtk_container_get_children(GTK_CONTAINER(mBar));
    for (GList* c = children; c != nullptr; c = c->next)
        gtk_widget_destroy(GTK_WIDGET(c->data));
    g_list_free(children);
    for (const Title& title : mTitles) {
        GtkWidget* top = gtk_menu_item_new_with_label(title.text.c_str());
        GtkWidget* menu = gtk_menu_new();
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
        // The menu's items are made as it is about to open, so their state is current.
        g_signal_connect(top, "select", G_CALLBACK(+[](GtkMenuItem* item, gpointer data) {
                             const auto* source = static_cast<const LMenu*>(data);
                             const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
                             bool installed = false;
                             if (bar)
                                 for (const LMenu* m : bar->GetMenus())
                                     installed = installed || m == source;
                             if (installed)
                                 Fill(gtk_menu_item_get_submenu(item), *source);
                         }),
                         const_cast<LMenu*>(title.menu));
        gtk_menu_shell_append(GTK_MENU_SHELL(mBar), top);
        gtk_widget_show_all(top);
    }
    gtk_widget_set_visible(mBar, !mTitles.empty());
}

void MenuBarPeer::Fill(GtkWidget* gtkMenu, const LMenu& menu, int depth) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(gtkMenu));
    for (GList* c = children; c != nullptr; c = c->next)
        gtk_widget_destroy(GTK_WIDGET(c->data));
    g_list_free(children);
    const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    for (SInt16 i = 1; i <= menu.CountItems(); ++i) {
        const LMenu::Item& source = *menu.GetItem(i);
        GtkWidget* item = nullptr;
        if (source.text == "-") {
            item = gtk_separator_menu_item_new();
        } else {
            const CommandT command = LApplication::ItemCommand(menu.GetMenuID(), i, source.command);
            bool enabled = false, usesMark = false;
            UInt16 mark = source.mark;
            std::string name;
            LCommander::ProcessCommandStatus(command, enabled, usesMark, mark, name);
            // A commander's name for the item is Mac Roman; the item's own text is UTF-8.
            const std::string text = name.empty() ? source.text : ToUTF8(name);
            const LMenu* sub =
                source.submenuID != 0 && bar ? bar->FetchMenu(source.submenuID) : nullptr;
            if (usesMark || mark != 0) {
                item = gtk_check_menu_item_new_with_label(text.c_str());
                // Set before the choice is connected: setting it activates the item.
                gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), mark != 0);
            } else {
                item = gtk_menu_item_new_with_label(text.c_str());
            }
            ShowMenuIcon(item, source);
            gtk_widget_set_sensitive(item, (enabled && source.enabled) || sub != nullptr);
            ShowKey(item, source);
            if (sub != nullptr && depth < kMaxDepth) {
                GtkWidget* submenu = gtk_menu_new();
                Fill(submenu, *sub, depth + 1);
                gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
            } else {
                g_signal_connect_data(
                    item, "activate", G_CALLBACK(OnActivate), new ItemRef{command},
                    [](gpointer data, GClosure*) { delete static_cast<ItemRef*>(data); },
                    GConnectFlags(0));
            }
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(gtkMenu), item);
        gtk_widget_show(item);
    }
}

} // namespace toolbox::gtk
