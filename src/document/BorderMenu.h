#pragma once
// The border colour menu (menu 202), a submenu shared by every document: the ten items of
// its resource, then the colour names of the last menu file read.

#include <memory>
#include <string>

class SMenu;

class BorderMenu {
public:
    static constexpr short kMenuID = 202;
    // The items from the menu resource, which stay when the colours are cleared.
    static constexpr int kFixedItems = 10;
    // The menu whose item with command 202 leads to this submenu.
    static constexpr short kParentMenuID = 131;

    // Made on first call; 'nilP' when it cannot be made.
    static SMenu* GetBorderMenu();
    static bool IsBorderMenuID(short menuID) { return menuID == kMenuID; }
    // The item's text as the model holds names (UTF-8).
    static std::string ChosenColorName(int item);
    static void Install();
    static void Remove();
    // Removes the items after the fixed ones, from the last upwards.
    static void ClearColors();
    static void Add(const std::string& name);
    // Hangs this menu under its item of menu 131, when the menu bar has them.
    static void Update();

private:
    static std::unique_ptr<SMenu> sMenu;
};
