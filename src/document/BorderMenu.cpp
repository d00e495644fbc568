#include "document/BorderMenu.h"

#include "foundation/UnicodeString.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LMenu.h"

namespace {

// Installed among the submenus, not in the bar's row of titles.
constexpr int kAsSubmenu = -1;

} // namespace

std::unique_ptr<SMenu> BorderMenu::sMenu;

SMenu* BorderMenu::GetBorderMenu() { return SMenu::MadeOnce(sMenu, kMenuID); }

std::string BorderMenu::ChosenColorName(int item) { return GetBorderMenu()->GetUTF8String(item); }

void BorderMenu::Install() { GetBorderMenu()->Install(kAsSubmenu); }

void BorderMenu::Remove() { GetBorderMenu()->Remove(); }

void BorderMenu::ClearColors() {
    SMenu* menu = GetBorderMenu();
    for (int i = menu->GetCount(); i > kFixedItems; --i)
        menu->Remove(i);
}

void BorderMenu::Add(const std::string& name) {
    // Each colour is listed once, and no divider follows another: the colour menus repeat
    // some of the fixed items.
    SMenu* menu = GetBorderMenu();
    const int count = menu->GetCount();
    if (name == "-") {
        if (count == 0 || menu->GetUTF8String(count) != "-")
            menu->AddSeparator();
        return;
    }
    for (int i = 1; i <= count; ++i)
        if (menu->GetUTF8String(i) == name)
            return;
    menu->AddUTF(name, 0);
}

void BorderMenu::Update() {
    const std::unique_ptr<SMenu> parent = SMenu::FromMenuBar(kParentMenuID);
    LMenu* menu = parent ? parent->GetMac() : nullptr;
    if (menu == nullptr)
        return;
    if (const SInt16 index = menu->IndexFromCommand(kMenuID))
        menu->GetItem(index)->submenuID = kMenuID;
}
