/*
 * Keeps a GTK menu bar in step with the framework's current one. Mirror takes a snapshot of each
 * menu through ShapeOf, compares it with what was last shown and has MakeItem build widgets only
 * for menus that differ. Enabling, marks and names given by commanders are left to Refresh, which
 * runs from a menu's "show" signal. Each item except a separator carries an ItemRef, by which
 * OnActivate finds the command to run and Refresh finds the framework's item again.
 */
#include "toolbox/display/gtk/GtkMenuBar.h"

#include "toolbox/display/gtk/GtkKeys.h"
#include "toolbox/display/gtk/GtkMenuIcons.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LMenu.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace toolbox::gtk {
namespace {

using ItemShape = MenuBarPeer::ItemShape;

// Hierarchical menus lead on to others; a loop among them stops here.
constexpr int kMaxDepth = 8;

// What a GTK item knows of the framework's item it shows.
struct ItemRef {
    // The menu is held by ID, not by pointer, so Refresh looks it up anew and notices when it is
    // gone.
    ResIDT menuID;
    // Counted from 1, as LMenu::GetItem counts.
    SInt16 index;
    ItemShape shape; // without its submenu
    GtkWidget* label = nullptr;
    gulong chosen = 0; // the "activate" handler; 0 for a hierarchical item
};

constexpr const char* kRefKey = "quillfern-item";

// Gives null for a separator, which MakeItem returns before attaching a reference.
ItemRef* RefOf(GtkWidget* item) {
    return static_cast<ItemRef*>(g_object_get_data(G_OBJECT(item), kRefKey));
}

void OnActivate(GtkMenuItem* item, gpointer) {
    const ItemRef* ref = RefOf(GTK_WIDGET(item));
    if (ref == nullptr)
        return;
    // A C++ exception must not unwind through GTK's C frames, so whatever a command throws ends
    // here.
    try {
        LCommander::ProcessCommand(ref->shape.command);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillfern: a menu command failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quillfern: a menu command failed\n");
    }
}

// Only draws the shortcut beside the item's text; setting it on the label does not make the key
// work.
void ShowKey(GtkWidget* label, const ItemShape& shape) {
    if (shape.key == 0 || !GTK_IS_ACCEL_LABEL(label))
        return;
    const unsigned keyval = KeyvalOfCharCode(shape.key);
    if (keyval == 0)
        return;
    unsigned mods = 0;
    // The Command bit is inverted: modifiers of 0 show Ctrl with the key, and kNoCommandModifier
    // takes Ctrl away.
    if (!(shape.modifiers & LMenuBar::kNoCommandModifier))
        mods |= GDK_CONTROL_MASK;
    if (shape.modifiers & LMenuBar::kShiftModifier)
        mods |= GDK_SHIFT_MASK;
    if (shape.modifiers & LMenuBar::kOptionModifier)
        mods |= GDK_MOD1_MASK;
    if (shape.modifiers & LMenuBar::kControlModifier)
        mods |= GDK_SUPER_MASK;
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), keyval, GdkModifierType(mods));
}

// Writes one shape for each item in menu order, separators included, so entry i always describes
// item i + 1. Callers of MakeItem number their items by that rule.
void ShapeOf(const LMenu& menu, const LMenuBar* bar, int depth, std::vector<ItemShape>& out) {
    out.clear();
    for (SInt16 i = 1; i <= menu.CountItems(); ++i) {
        const LMenu::Item& source = *menu.GetItem(i);
        ItemShape& shape = out.emplace_back();
        shape.text = source.text;
        if (source.text == "-")
            continue;
        shape.command = LApplication::ItemCommand(menu.GetMenuID(), i, source.command);
        shape.key = source.key;
        shape.modifiers = source.modifiers;
        shape.icon = source.icon;
        const LMenu* sub =
            source.submenuID != 0 && bar ? bar->FetchMenu(source.submenuID) : nullptr;
        // The top menu is at depth 0 and submenus are followed down to depth 8. In a menu that
        // leads to itself, the item at depth 8 therefore stays a plain one.
        if (sub != nullptr && depth < kMaxDepth) {
            shape.hierarchical = true;
            // The recursion fills the shape's own vector and leaves `out` alone, so the reference
            // `shape` stays valid.
            ShapeOf(*sub, bar, depth + 1, shape.submenu);
        }
    }
}

void RemoveAll(GtkWidget* container) {
    // This list is a copy, so destroying a child, which takes it out of the container, does not
    // upset the walk. Freeing the list frees only its links.
    GList* children = gtk_container_get_children(GTK_CONTAINER(container));
    for (GList* c = children; c != nullptr; c = c->next)
        gtk_widget_destroy(GTK_WIDGET(c->data));
    g_list_free(children);
}

bool IsOpen(GtkWidget* menu) { return menu != nullptr && gtk_widget_get_visible(menu); }

void Refresh(GtkWidget* gtkMenu);

// An item showing the framework's, as a check item when it carries a mark.
GtkWidget* MakeItem(ResIDT menuID, SInt16 index, const ItemShape& shape, bool check) {
    if (shape.text == "-")
        return gtk_separator_menu_item_new();
    GtkWidget* item = check ? gtk_check_menu_item_new_with_label(shape.text.c_str())
                            : gtk_menu_item_new_with_label(shape.text.c_str());
    auto* ref = new ItemRef{menuID, index, shape};
    // The children carry references of their own, so the submenu's shapes are not kept twice.
    ref->shape.submenu.clear();
    ref->label = gtk_bin_get_child(GTK_BIN(item));
    // The item owns its reference, which is deleted along with it; no ItemRef pointer may be used
    // after its item is destroyed.
    g_object_set_data_full(G_OBJECT(item), kRefKey, ref,
                           [](gpointer data) { delete static_cast<ItemRef*>(data); });
    ShowKey(ref->label, shape);
    ShowMenuIcon(item, shape.icon);
    if (shape.hierarchical) {
        GtkWidget* submenu = gtk_menu_new();
        const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
        const LMenu* sub = nullptr;
        // The children's references need the submenu's own ID, found through the live menu and its
        // item. If any step fails they get 0.
        if (bar != nullptr)
            if (const LMenu* menu = bar->FetchMenu(menuID))
                if (const LMenu::Item* source = menu->GetItem(index))
                    sub = bar->FetchMenu(source->submenuID);
        const ResIDT subID = sub != nullptr ? sub->GetMenuID() : 0;
        for (std::size_t i = 0; i < shape.submenu.size(); ++i) {
            GtkWidget* child = MakeItem(subID, SInt16(i + 1), shape.submenu[i], false);
            gtk_menu_shell_append(GTK_MENU_SHELL(submenu), child);
            gtk_widget_show(child);
        }
        g_signal_connect(submenu, "show", G_CALLBACK(+[](GtkWidget* m, gpointer) { Refresh(m); }),
                         nullptr);
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
    } else {
        // The handler's ID is kept so that Refresh can block it while setting a mark.
        ref->chosen = g_signal_connect(item, "activate", G_CALLBACK(OnActivate), nullptr);
    }
    return item;
}

// Asks the commander chain for the state of each item of a menu about to open, before GTK
// measures it: enabling, the mark (an item that carries one becomes a check item) and the
// name a commander gives it.
void Refresh(GtkWidget* gtkMenu) {
    const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar == nullptr)
        return;
    GList* children = gtk_container_get_children(GTK_CONTAINER(gtkMenu));
    // Counts skipped items and separators too, since it is the place in the GTK menu where a
    // replacement goes.
    int position = 0;
    for (GList* c = children; c != nullptr; c = c->next, ++position) {
        GtkWidget* item = GTK_WIDGET(c->data);
        ItemRef* ref = RefOf(item);
        if (ref == nullptr)
            continue;
        // A menu changed since the item was made is made again before it next opens.
        const LMenu* menu = bar->FetchMenu(ref->menuID);
        const LMenu::Item* source = menu != nullptr ? menu->GetItem(ref->index) : nullptr;
        if (source == nullptr || source->text != ref->shape.text)
            continue;
        bool enabled = false, usesMark = false;
        UInt16 mark = source->mark;
        std::string name;
        try {
            LCommander::ProcessCommandStatus(ref->shape.command, enabled, usesMark, mark, name);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quillfern: a menu item's state failed: %s\n", e.what());
        }
        // A commander that uses marks gets a check item even with a mark of 0, shown unticked. A
        // hierarchical item never becomes one, so it is never remade below from a shape that has
        // lost its submenu.
        const bool check = !ref->shape.hierarchical && (usesMark || mark != 0);
        if (check != bool(GTK_IS_CHECK_MENU_ITEM(item))) {
            // The order matters: the replacement copies the shape out of `ref` before the old item
            // is destroyed and takes `ref` with it, after which `ref` is fetched anew.
            GtkWidget* replacement = MakeItem(ref->menuID, ref->index, ref->shape, check);
            gtk_widget_destroy(item);
            gtk_menu_shell_insert(GTK_MENU_SHELL(gtkMenu), replacement, position);
            gtk_widget_show(replacement);
            item = replacement;
            ref = RefOf(item);
        }
        // A commander's name for the item is Mac Roman; the item's own text is UTF-8.
        const std::string text = name.empty() ? ref->shape.text : ToUTF8(name);
        if (GTK_IS_LABEL(ref->label) && text != gtk_label_get_text(GTK_LABEL(ref->label)))
            gtk_label_set_text(GTK_LABEL(ref->label), text.c_str());
        // Both the commander and the item itself must allow the command, while an item leading to
        // a submenu can always be opened.
        gtk_widget_set_sensitive(item, (enabled && source->enabled) || ref->shape.hierarchical);
        if (check) {
            // Setting the mark activates the item: the choice is not heard meanwhile.
            g_signal_handler_block(item, ref->chosen);
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), mark != 0);
            g_signal_handler_unblock(item, ref->chosen);
        }
    }
    g_list_free(children);
}

} // namespace

MenuBarPeer::MenuBarPeer() : mBar(gtk_menu_bar_new()) {
    g_object_ref_sink(mBar);
    // Keeps a gtk_widget_show_all on the window from revealing an empty bar; Mirror decides when
    // the bar is seen.
    gtk_widget_set_no_show_all(mBar, TRUE);
}

MenuBarPeer::~MenuBarPeer() { g_object_unref(mBar); }

void MenuBarPeer::Mirror() {
    // A menu the user holds open stays as it is until it closes.
    if (gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(mBar)) != nullptr)
        return;
    const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    // A hierarchical menu has no title of its own: it opens from the items that lead to it.
    std::vector<const LMenu*> menus;
    // With no current menu bar the list stays empty, so every title is removed and the bar is
    // hidden.
    if (bar != nullptr)
        for (const LMenu* menu : bar->GetMenus())
            if (!bar->IsHierarchical(menu))
                menus.push_back(menu);
    bool sameTitles = menus.size() == mShown.size();
    // Compares place by place, so menus that only changed order are also laid out again.
    for (std::size_t i = 0; sameTitles && i < menus.size(); ++i)
        sameTitles = menus[i] == mShown[i].menu && menus[i]->GetUTF8Title() == mShown[i].title;
    if (!sameTitles) {
        // Menus that stay keep their items; the others come and go.
        std::vector<Shown> was = std::move(mShown);
        mShown.clear();
        for (Shown& old : was) {
            // Without this reference, removal could drop the last one and destroy the title with
            // its menu. It is released once the title is back in the bar or has been destroyed.
            g_object_ref(old.top);
            gtk_container_remove(GTK_CONTAINER(mBar), old.top);
        }
        for (const LMenu* menu : menus) {
            auto kept = std::find_if(was.begin(), was.end(), [&](const Shown& old) {
                return old.top != nullptr && old.menu == menu && old.title == menu->GetUTF8Title();
            });
            if (kept != was.end()) {
                mShown.push_back(*kept);
                // A null top marks the entry as taken, for the search above and the clean-up
                // below. Going from File, Edit to File, View, File moves over, View is made and
                // Edit is destroyed.
                kept->top = nullptr;
            } else {
                Shown shown{menu, menu->GetUTF8Title(), {}, nullptr};
                // Sinking leaves one reference held here, as a kept title has, so the same unref
                // after appending suits both.
                shown.top = g_object_ref_sink(gtk_menu_item_new_with_label(shown.title.c_str()));
                GtkWidget* gtkMenu = gtk_menu_new();
                g_signal_connect(gtkMenu, "show",
                                 G_CALLBACK(+[](GtkWidget* m, gpointer) { Refresh(m); }), nullptr);
                gtk_menu_item_set_submenu(GTK_MENU_ITEM(shown.top), gtkMenu);
                mShown.push_back(std::move(shown));
            }
            gtk_menu_shell_append(GTK_MENU_SHELL(mBar), mShown.back().top);
            gtk_widget_show(mShown.back().top);
            g_object_unref(mShown.back().top);
        }
        for (Shown& old : was)
            if (old.top != nullptr) {
                gtk_widget_destroy(old.top);
                g_object_unref(old.top);
            }
        gtk_widget_set_visible(mBar, !mShown.empty());
    }
    std::vector<ItemShape> now;
    for (Shown& shown : mShown) {
        ShapeOf(*shown.menu, bar, 0, now);
        GtkWidget* gtkMenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(shown.top));
        // A menu without items would open as an empty box: its title is dimmed instead.
        gtk_widget_set_sensitive(shown.top, !now.empty());
        // An open menu is passed over without updating shown.items, so a later call still sees the
        // difference and rebuilds it.
        if (now == shown.items || IsOpen(gtkMenu))
            continue;
        shown.items = now;
        RemoveAll(gtkMenu);
        for (std::size_t i = 0; i < shown.items.size(); ++i) {
            // Items start without a mark; Refresh turns them into check items where needed when
            // the menu opens.
            GtkWidget* item =
                MakeItem(shown.menu->GetMenuID(), SInt16(i + 1), shown.items[i], false);
            gtk_menu_shell_append(GTK_MENU_SHELL(gtkMenu), item);
            gtk_widget_show(item);
        }
    }
}

} // namespace toolbox::gtk
