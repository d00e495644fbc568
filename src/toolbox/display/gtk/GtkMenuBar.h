#pragma once
// A window's GTK menu bar, mirroring the framework's current menu bar. A menu's items are
// made anew each time it opens, their state asked of the commander chain then; a choice
// sends the item's command to the target.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

class LMenu;
typedef struct _GtkWidget GtkWidget;

namespace toolbox::gtk {

class MenuBarPeer {
public:
    MenuBarPeer();
    ~MenuBarPeer();
    MenuBarPeer(const MenuBarPeer&) = delete;
    MenuBarPeer& operator=(const MenuBarPeer&) = delete;

    GtkWidget* Widget() const { return mBar; }
    // Makes the bar's menus anew when the framework's menus or their titles changed; the bar
    // is hidden while there are none.
    void Mirror();
    // Fills a menu with the items of the framework's menu, each in its current state.
    static void Fill(GtkWidget* gtkMenu, const LMenu& menu, int depth = 0);

private:
    struct Title {
        const LMenu* menu;
        std::string text;
        bool operator==(const Title&) const = default;
    };

    GtkWidget* mBar;
    std::vector<Title> mTitles;
};

} // namespace toolbox::gtk
