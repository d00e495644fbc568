#pragma once
// The menu bar's View menu (menu 132), which the document windows install while they are
// active when their preferences allow views; counted like the Font menu. Its first install
// gives the arrow keys to the expand, collapse and show-container items.

#include <memory>

class SMenu;

class ViewMenu {
public:
    static constexpr short kMenuID = 132;
    // The menu it is installed before.
    static constexpr short kWindowMenuID = 133;

    // Made on first use; 'nilP' when it cannot be made.
    static SMenu* GetMenu();
    static void Install();
    static void Remove();
    static int GetInstallCount() { return sInstallCount; }

private:
    static void SetKeys(SMenu* menu);

    static std::unique_ptr<SMenu> sMenu;
    static int sInstallCount;
};
