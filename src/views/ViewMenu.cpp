/*
 * Shares one menu among the windows that want it by counting installs. The first Install sets the
 * arrow keys and puts the menu in the bar; later ones just raise the count, and the menu leaves
 * when the count is back to 0. Two installs therefore need two removes: 1, 2, 1, 0.
 */
#include "views/ViewMenu.h"

#include "platform/SMenu.h"
#include "toolbox/framework/LException.h"

#include <iterator>

namespace {

// Menu key modifiers: Command alone, or Command with Option.
constexpr unsigned char kCommand = 0;
constexpr unsigned char kOptionCommand = 2;

struct ArrowKey {
    long command;
    unsigned short key;
    short glyph;
    unsigned char modifiers;
};

constexpr ArrowKey kArrowKeys[] = {
    {1206, 30, 104, kOptionCommand}, // show the container: up arrow
    {1203, 29, 101, kCommand},       // expand: right arrow
    {1204, 28, 100, kCommand},       // collapse: left arrow
};

} // namespace

std::unique_ptr<SMenu> ViewMenu::sMenu;
int ViewMenu::sInstallCount = 0;

SMenu* ViewMenu::GetMenu() {
    if (!sMenu) {
        try {
            sMenu = SMenu::Create(kMenuID);
        } catch (const LException&) {
            Throw_(err_NilPointer);
        }
        // A newly made menu is in no menu bar yet, so counting starts again.
        sInstallCount = 0;
    }
    return sMenu.get();
}

void ViewMenu::Install() {
    if (sInstallCount == 0) {
        SMenu* menu = GetMenu();
        SetKeys(menu);
        menu->Install(kWindowMenuID);
    }
    ++sInstallCount;
}

void ViewMenu::Remove() {
    if (sInstallCount > 0)
        --sInstallCount;
    if (sInstallCount == 0)
        GetMenu()->Remove();
}

void ViewMenu::SetKeys(SMenu* menu) {
    for (const ArrowKey& k : kArrowKeys) {
        const int item = menu->FindCommand(k.command);
        // FindCommand answers 0 for a command the menu lacks, and that key is skipped.
        if (item == 0)
            continue;
        menu->SetCommandKey(item, k.key);
        menu->SetCommandGlyph(item, k.glyph);
        menu->SetModifiers(item, k.modifiers);
        menu->Plain(item);
    }
}
