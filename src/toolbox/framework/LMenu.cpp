#include "toolbox/framework/LMenu.h"

#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"

#include <algorithm>

LMenu::LMenu(ResIDT menuID) : mMenuID(menuID) {
    const toolbox::MenuResource* resource = toolbox::ResourceStore::Get().FindMenu(menuID);
    if (resource == nullptr)
        Throw_(resNotFound);
    mTitle = resource->title;
    for (const auto& r : resource->items) {
        Item item;
        item.text = r.text;
        item.command = r.command;
        item.key = r.key;
        item.modifiers = r.modifiers;
        item.enabled = r.enabled && r.text != "-";
        mItems.push_back(item);
    }
}

LMenu::LMenu(ResIDT menuID, const std::string& title) : mMenuID(menuID), mTitle(title) {}

LMenu::Item* LMenu::GetItem(SInt16 index) {
    if (index < 1 || index > CountItems())
        return nullptr;
    return &mItems[std::size_t(index - 1)];
}

const LMenu::Item* LMenu::GetItem(SInt16 index) const {
    return const_cast<LMenu*>(this)->GetItem(index);
}

void LMenu::InsertCommand(const std::string& text, CommandT command, SInt16 afterIndex) {
    Item item;
    item.text = text;
    item.command = command;
    item.enabled = text != "-";
    const auto at = std::size_t(std::clamp<SInt16>(afterIndex, 0, CountItems()));
    mItems.insert(mItems.begin() + std::ptrdiff_t(at), item);
}

void LMenu::AppendCommand(const std::string& text, CommandT command) {
    InsertCommand(text, command, CountItems());
}

void LMenu::RemoveItem(SInt16 index) {
    if (index >= 1 && index <= CountItems())
        mItems.erase(mItems.begin() + (index - 1));
}

void LMenu::RemoveCommand(CommandT command) { RemoveItem(IndexFromCommand(command)); }

SInt16 LMenu::IndexFromCommand(CommandT command) const {
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].command == command)
            return SInt16(i + 1);
    return 0;
}

CommandT LMenu::CommandFromIndex(SInt16 index) const {
    const Item* item = GetItem(index);
    return item != nullptr ? item->command : 0;
}

namespace {
LMenuBar* sCurrentBar = nullptr;
}

LMenuBar* LMenuBar::GetCurrentMenuBar() { return sCurrentBar; }

void LMenuBar::SetCurrentMenuBar(LMenuBar* bar) { sCurrentBar = bar; }

LMenuBar::~LMenuBar() {
    if (sCurrentBar == this)
        sCurrentBar = nullptr;
}

void LMenuBar::InstallMenu(LMenu* menu, ResIDT beforeID) {
    if (menu == nullptr || std::find(mMenus.begin(), mMenus.end(), menu) != mMenus.end())
        return;
    auto before = std::find_if(mMenus.begin(), mMenus.end(),
                               [beforeID](LMenu* m) { return m->GetMenuID() == beforeID; });
    mMenus.insert(beforeID == 0 ? mMenus.end() : before, menu);
}

void LMenuBar::RemoveMenu(LMenu* menu) {
    mMenus.erase(std::remove(mMenus.begin(), mMenus.end(), menu), mMenus.end());
}

LMenu* LMenuBar::FetchMenu(ResIDT menuID) const {
    for (LMenu* m : mMenus)
        if (m->GetMenuID() == menuID)
            return m;
    return nullptr;
}

bool LMenuBar::FindMenuItem(CommandT command, LMenu*& outMenu, SInt16& outIndex) const {
    for (LMenu* m : mMenus) {
        if (SInt16 index = m->IndexFromCommand(command)) {
            outMenu = m;
            outIndex = index;
            return true;
        }
    }
    outMenu = nullptr;
    outIndex = 0;
    return false;
}

LMenu* LMenuBar::InstallMenuFromResource(ResIDT menuID, ResIDT beforeID) {
    mOwned.push_back(std::make_unique<LMenu>(menuID));
    InstallMenu(mOwned.back().get(), beforeID);
    return mOwned.back().get();
}
