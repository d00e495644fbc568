/*
 * Keeps one shared menu whose items past sBuiltIn mirror the stamp list position by position.
 * Build has to run again after the list changes, since Get looks the stamp up in the list itself
 * and not in the menu.
 */
#include "document/StampMenu.h"

#include "platform/SMenu.h"

std::unique_ptr<SMenu> StampMenu::sMenu;
int StampMenu::sBuiltIn = 0;
const std::vector<Stamp>* StampMenu::sStamps = nullptr;

SMenu* StampMenu::GetStampMenu() {
    if (!sMenu) {
        std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
        sBuiltIn = menu->GetCount();
        sMenu = std::move(menu);
    }
    return sMenu.get();
}

int StampMenu::GetCount() { return sMenu ? sMenu->GetCount() : 0; }

void StampMenu::ClearMenu() {
    if (!sMenu)
        return;
    // Counting down keeps the numbers of the items still to be removed valid.
    for (int i = sMenu->GetCount(); i > sBuiltIn; --i)
        sMenu->Remove(i);
}

void StampMenu::Build() {
    if (sStamps == nullptr)
        return;
    SMenu* menu = GetStampMenu();
    ClearMenu();
    for (const Stamp& stamp : *sStamps)
        menu->AddUTF(stamp.GetName(), 0);
}

bool StampMenu::Get(int item, Stamp& out) {
    if (!sMenu || sStamps == nullptr || item <= sBuiltIn)
        return false;
    // Menu items count from 1: with 3 built-in items, item 4 is index 0 and item 5 is index 1.
    const std::size_t index = std::size_t(item - sBuiltIn - 1);
    if (index >= sStamps->size())
        return false;
    out = (*sStamps)[index];
    return true;
}

bool StampMenu::Do(short menuID, int item, const NodeVector& notes) {
    if (!IsStampMenuID(menuID))
        return false;
    Stamp stamp;
    if (Get(item, stamp))
        stamp.ApplyTo(notes, nullptr);
    return true;
}
