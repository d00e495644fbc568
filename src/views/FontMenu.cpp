/*
 * Keeps one menu for all its users in static members, made on first use. The Install that finds
 * the count at zero puts it into the menu bar, and a Remove that leaves the count at zero takes it
 * out.
 */
#include "views/FontMenu.h"

#include "foundation/UnicodeString.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/FontCatalog.h"

std::unique_ptr<SMenu> FontMenu::sMenu;
int FontMenu::sCurrentFont = -1;
int FontMenu::sCurrentItem = 0;
int FontMenu::sInstallCount = 0;

SMenu* FontMenu::GetFontMenu() {
    if (!sMenu) {
        try {
            // When Create throws, sMenu stays null, so the next call tries again.
            sMenu = SMenu::Create(kMenuID);
        } catch (const LException&) {
            Throw_(err_AssertFailed);
        }
        sMenu->AddFonts();
        sCurrentFont = -1;
        sCurrentItem = 0;
    }
    return sMenu.get();
}

void FontMenu::Install() {
    if (sInstallCount == 0)
        GetFontMenu()->Install(kWindowMenuID);
    ++sInstallCount;
}

void FontMenu::Remove() {
    // The count stops at zero; at -1 the next Install would fail its test for zero and leave the
    // menu out.
    if (sInstallCount > 0)
        --sInstallCount;
    if (sInstallCount == 0)
        GetFontMenu()->Remove();
}

int FontMenu::GetFNum(const std::string& name) {
    return toolbox::FontCatalog::Get().FamilyNumber(name).value_or(
        toolbox::FontCatalog::kUnknownFamily);
}

int FontMenu::ChosenFont(int item) {
    if (!sMenu)
        return 0;
    return GetFNum(sMenu->GetUTF8String(item));
}

void FontMenu::MarkItem(int fontNumber) {
    if (!sMenu || fontNumber == sCurrentFont)
        return;
    const int count = sMenu->GetCount();
    // Items count from 1, and 0 means that no item carries the check.
    if (sCurrentItem >= 1 && sCurrentItem <= count)
        sMenu->SetMark(sCurrentItem, 0);
    sCurrentItem = 0;
    for (int item = 1; item <= count; ++item)
        if (ChosenFont(item) == fontNumber) {
            sMenu->SetMark(item, kCheckMark);
            sCurrentItem = item;
            sCurrentFont = fontNumber;
            return;
        }
}
