#pragma once
// The menu of a pop-up control: a menu it owns and the current item.

#include "toolbox/framework/LMenu.h"

#include <memory>

class LMenuController {
public:
    // A menu from the resource (an empty one when menuID is 0 or has no resource).
    explicit LMenuController(ResIDT menuID = 0);
    virtual ~LMenuController() = default;

    LMenu* GetMenu() const { return mMenu.get(); }
    SInt16 GetCurrentMenuItem() const { return mCurrentItem; }
    // Nothing for an item outside 1 ... item count.
    virtual void SetCurrentMenuItem(SInt16 item);
    // Leaves no item current.
    void ClearCurrentMenuItem() { mCurrentItem = 0; }
    // Appends text without reading it as item syntax: Mac Roman, or UTF-8.
    void AppendMenu(const std::string& macRoman);
    void AppendUTF8Menu(const std::string& text);
    void DeleteMenuItem(SInt16 item);
    void DeleteAllMenuItems();
    SInt16 GetMenuItemCount() const { return mMenu->CountItems(); }

private:
    std::unique_ptr<LMenu> mMenu;
    SInt16 mCurrentItem = 0;
};
