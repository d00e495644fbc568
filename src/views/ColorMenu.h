#pragma once
// The menu bar's Color menu (menu 134), shared by every document: the active document's
// colour names, also used as a contextual menu; and the fixed colours of the colour
// commands 1030 to 1036.

#include "platform/PColor.h"

#include <memory>
#include <string>

class Hypertext;
class SMenu;

class ColorMenu {
public:
    static constexpr short kMenuID = 134;
    // The menu it is installed before.
    static constexpr short kWindowMenuID = 133;

    static const PColor Black;
    static const PColor Blue;
    static const PColor Cyan;
    static const PColor Green;
    static const PColor Magenta;
    static const PColor Red;
    static const PColor Yellow;

    // Made on first use; 'nilP' when it cannot be made.
    static SMenu* GetColorMenu();
    // The shared menu, refilled from the document's colour table when it has one.
    static SMenu* GetContextualColorMenu(Hypertext* hypertext);
    static bool IsColorMenuID(short id) { return id == kMenuID; }
    // The item's text as the model holds names (UTF-8).
    static std::string ChosenColorName(int item);
    static void Install();
    static void Remove();
    static void Clear();
    static void AddSeparator();
    // An item reported by its place in the menu; "-" is a separator line.
    static void Add(const std::string& name);
    // Commands 1030 to 1036; black for any other.
    static PColor ChosenColor(long command);

private:
    static std::unique_ptr<SMenu> sMenu;
};
