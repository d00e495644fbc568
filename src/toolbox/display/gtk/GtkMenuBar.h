#pragma once
// A window's GTK menu bar, mirroring the framework's current menu bar. Each GTK menu holds
// the items of its framework menu, made again whenever those change, so that it opens whole;
// as a menu opens, its items' enabling, marks and names are asked of the commander chain. A
// choice sends the item's command to the target.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class CGImage;
class LMenu;
class LMenuBar;
typedef struct _GtkWidget GtkWidget;

namespace toolbox::gtk {

class MenuBarPeer {
public:
    MenuBarPeer();
    ~MenuBarPeer();
    MenuBarPeer(const MenuBarPeer&) = delete;
    MenuBarPeer& operator=(const MenuBarPeer&) = delete;

    GtkWidget* Widget() const { return mBar; }
    // Brings the bar up to the framework's menus: a menu whose title or items changed is made
    // again (one that is open now waits until it has closed); the bar is hidden while there
    // are none. Cheap when nothing changed.
    void Mirror();

    // What a menu item shows beside its state; a hierarchical item holds its menu's items.
    struct ItemShape {
        std::string text; // UTF-8; "-" for a divider
        CommandT command = 0;
        UInt16 key = 0;
        UInt8 modifiers = 0;
        const CGImage* icon = nullptr;
        std::vector<ItemShape> submenu;
        bool hierarchical = false;
        bool operator==(const ItemShape&) const = default;
    };

private:
    struct Shown {
        const LMenu* menu;
        std::string title;
        std::vector<ItemShape> items;
        GtkWidget* top; // the bar's item; its submenu is the menu
    };

    GtkWidget* mBar;
    std::vector<Shown> mShown;
};

} // namespace toolbox::gtk
