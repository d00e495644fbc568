#pragma once
// The menu bar's Font menu (menu 1010), shared by the text windows: it lists the installed
// fonts and keeps a check on the current one. Each activating window installs it and each
// deactivating one removes it, counted, so that it stays while any window needs it.

#include <memory>
#include <string>

class SMenu;

class FontMenu {
public:
    static constexpr short kMenuID = 1010;
    // The menu it is installed before.
    static constexpr short kWindowMenuID = 133;
    // The check glyph of the current font's item.
    static constexpr unsigned short kCheckMark = 18;

    // Made and filled with the installed fonts on first use; 'asrt' when it cannot be made.
    static SMenu* GetFontMenu();
    static bool IsFontMenu(short menuID) { return menuID == kMenuID; }
    static void Install();
    // Takes the menu out when the last user removes it, or when none had installed it.
    static void Remove();
    // The family number of the font of that name; the unknown family for a missing font.
    static int GetFNum(const std::string& name);
    // The font number of the item's text; 0 before the menu is made.
    static int ChosenFont(int item);
    // Moves the check to the first item that names the font; no item keeps it when none does.
    static void MarkItem(int fontNumber);

    static int GetInstallCount() { return sInstallCount; }
    static int GetCurrentItem() { return sCurrentItem; }
    static int GetCurrentFont() { return sCurrentFont; }

private:
    static std::unique_ptr<SMenu> sMenu;
    static int sCurrentFont;
    static int sCurrentItem;
    static int sInstallCount;
};
