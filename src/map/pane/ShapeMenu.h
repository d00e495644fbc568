#pragma once
// The chooser of a note's shape: the shape names of its menu resource, each item showing the
// shape's picture where the application has one. Shared by the menu bar and the contextual
// menus; a choice reaches the view as the menu's synthetic command.

#include <memory>
#include <string>
#include <vector>

class SIcon;
class SMenu;

class ShapeMenu {
public:
    static constexpr short kMenuID = 206;

    static bool IsShapeMenu(short menuID) { return menuID == kMenuID; }
    // Made on first use; 'nilP' without its resource.
    static SMenu* Get();
    static void Install();
    static void Remove();
    // The shape name of a 1-based item; empty out of range or without a menu.
    static std::string Choice(int item);

private:
    static void InstallIcons();

    static std::unique_ptr<SMenu> theShapeMenu;
    static std::vector<std::string> shapes;
    static std::vector<std::unique_ptr<SIcon>> icons;
};
