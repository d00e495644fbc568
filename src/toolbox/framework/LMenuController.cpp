/*
 * Keeps the current item in step with the menu, so that it is 0 or a valid item number as long as
 * changes go through these methods and not straight through GetMenu().
 */
#include "toolbox/framework/LMenuController.h"

#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/MacRomanText.h"

LMenuController::LMenuController(ResIDT menuID) {
    // The resource is looked up first because the one-argument LMenu constructor throws when there
    // is none.
    if (menuID != 0 && toolbox::ResourceStore::Get().FindMenu(menuID) != nullptr)
        mMenu = std::make_unique<LMenu>(menuID);
    else
        mMenu = std::make_unique<LMenu>(menuID, std::string());
    if (mMenu->CountItems() > 0)
        mCurrentItem = 1;
}

void LMenuController::SetCurrentMenuItem(SInt16 item) {
    if (item >= 1 && item <= mMenu->CountItems())
        mCurrentItem = item;
}

void LMenuController::AppendMenu(const std::string& macRoman) {
    AppendUTF8Menu(toolbox::MacRomanToUTF8(macRoman));
}

void LMenuController::AppendUTF8Menu(const std::string& text) {
    mMenu->AppendUTF8Command(text, 0);
    if (LMenu::Item* added = mMenu->GetItem(mMenu->CountItems()))
        added->enabled = true; // taken literally: "-" is an item, not a line
    if (mCurrentItem == 0)
        mCurrentItem = 1;
}

void LMenuController::DeleteMenuItem(SInt16 item) {
    if (item < 1 || item > mMenu->CountItems())
        return;
    mMenu->RemoveItem(item);
    // Deleting the last of 4 items while it is current makes item 3 current; deleting the only
    // item gives 0.
    if (mCurrentItem > mMenu->CountItems())
        mCurrentItem = mMenu->CountItems();
}

void LMenuController::DeleteAllMenuItems() {
    while (mMenu->CountItems() > 0)
        mMenu->RemoveItem(mMenu->CountItems());
    mCurrentItem = 0;
}
