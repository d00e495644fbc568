#pragma once
// The text style menu (menu 1009), shared by the windows that edit note text: its size
// items, and its colour submenu (menu 134) refilled with the colour names of the last menu
// file read whenever the menu goes into the menu bar. Windows install and remove it in
// pairs; it leaves the menu bar with the last of them.

#include "platform/PColor.h"

#include <memory>
#include <string>
#include <vector>

class SMenu;

class StyleMenu {
public:
    static constexpr short kMenuID = 1009;
    static constexpr short kColorMenuID = 134;
    static constexpr short kInstallBefore = 133;

    // Made on first call; 'nilP' when it cannot be made.
    static SMenu* Get();
    // The text size of a size command; 0 for any other command.
    static long ChosenSize(long command);
    // Commands 1030 to 1036; black for any other.
    static PColor ChosenColor(long command);
    static bool Is(short menuID) { return menuID == kColorMenuID; }
    // The menu bar's colour submenu; null when it is not there.
    static std::unique_ptr<SMenu> GetColorMenu();
    // The text of that item of the colour submenu, in UTF-8; empty without one.
    static std::string ChosenColorName(short menuID, int item);

    static void AddColor(const std::string& name) { sColors.push_back(name); }
    static void ClearColors() { sColors.clear(); }
    static const std::vector<std::string>& Colors() { return sColors; }
    // The colour submenu's items, when it is in the menu bar.
    static void DoClearColors();
    static void DoAddColor(const std::string& name);

    static void Install();
    static void Remove();
    static int InstallCount() { return sInstalled; }

private:
    static std::unique_ptr<SMenu> sMenu;
    static int sInstalled;
    static std::vector<std::string> sColors;
};
