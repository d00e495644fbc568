#pragma once
// Menu items of the screen with the item's icon before its text.

#include "toolbox/framework/LMenu.h"

typedef struct _GtkWidget GtkWidget;

namespace toolbox::gtk {

// The side icons are shown at in menus.
constexpr int kMenuIconSide = 16;

// Puts the item's icon, scaled to kMenuIconSide, before the text of a menu item made with a
// label; nothing for an item without an icon.
void ShowMenuIcon(GtkWidget* menuItem, const CGImage* icon);
inline void ShowMenuIcon(GtkWidget* menuItem, const LMenu::Item& source) {
    ShowMenuIcon(menuItem, source.icon);
}

} // namespace toolbox::gtk
