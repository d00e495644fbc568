/*
 * Supplies the factories that wrap a framework menu or controller in an SMenu, and the operations
 * that can be built from the virtual ones. Lookups answer a 1-based index with 0 for none, which
 * the editing methods test before they act.
 */
#include "platform/SMenu.h"

#include "foundation/UnicodeString.h"
#include "platform/mac/SMacMenu.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"

std::unique_ptr<SMenu> SMenu::Create(short menuID) {
    return std::make_unique<SMacMenu>(new LMenu(menuID), true);
}

// When Create throws, the slot stays empty, so the next call tries again.
SMenu* SMenu::MadeOnce(std::unique_ptr<SMenu>& slot, short menuID) {
    if (!slot) {
        try {
            slot = Create(menuID);
        } catch (const LException&) {
            Throw_(err_NilPointer);
        }
    }
    return slot.get();
}

std::unique_ptr<SMenu> SMenu::Create(LMenu* menu) {
    if (menu == nullptr)
        return std::make_unique<SNoMenu>();
    return std::make_unique<SMacMenu>(menu, false);
}

std::unique_ptr<SMenu> SMenu::Create(LMenuController* controller) {
    if (controller == nullptr)
        return std::make_unique<SNoMenu>();
    return std::make_unique<SMacMenuController>(controller);
}

std::unique_ptr<SMenu> SMenu::FromMenuBar(short menuID) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    LMenu* menu = bar != nullptr ? bar->FetchMenu(menuID) : nullptr;
    // Tested here because Create would turn null into an SNoMenu, and callers could not tell that
    // the menu is absent.
    if (menu == nullptr)
        return nullptr;
    return Create(menu);
}

// Indexes run from 1 up to and including GetCount. The text is compared with GetString, so it must
// be Mac Roman.
int SMenu::IndexOf(const std::string& text) const {
    for (int i = 1; i <= GetCount(); ++i)
        if (GetString(i) == text)
            return i;
    return 0;
}

bool SMenu::Has(const std::string& text) const { return IndexOf(text) != 0; }

std::string SMenu::GetUTF8String(int index) const {
    return UnicodeString::UTF8FromMacRoman(GetString(index));
}

void SMenu::SetCommandText(long command, const std::string& text) {
    if (const int index = FindCommand(command))
        SetText(index, text);
}

// Without a matching item the current one stays.
void SMenu::SetCurrentItem(const std::string& text) {
    if (const int index = IndexOf(text))
        SetCurrentItem(index);
}

void SMenu::Enable(int index, bool on) {
    if (on)
        Enable(index);
    else
        Disable(index);
}
