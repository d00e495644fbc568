/*
 * Shares one menu among windows by counting installs: the first Install puts it in the menu bar
 * and refills the colour submenu from sColors, and the last Remove takes it out. The submenu is
 * fetched from the menu bar at each use, so the refill has to come after the install. AddColor and
 * ClearColors change only the stored names, which Install shows the next time the count rises from
 * zero.
 */
#include "document/StyleMenu.h"

#include "foundation/UnicodeString.h"
#include "platform/SMenu.h"
#include "views/ColorMenu.h"

namespace {

constexpr long kNormalColorCommand = 1030;
// Command and Control together.
constexpr unsigned char kControlCommand = 4;

} // namespace

std::unique_ptr<SMenu> StyleMenu::sMenu;
int StyleMenu::sInstalled = 0;
std::vector<std::string> StyleMenu::sColors;

SMenu* StyleMenu::Get() { return SMenu::MadeOnce(sMenu, kMenuID); }

long StyleMenu::ChosenSize(long command) {
    switch (command) {
    case 1022:
        return 9;
    case 1023:
        return 10;
    case 1024:
        return 12;
    case 1025:
        return 14;
    case 1026:
        return 18;
    case 1027:
        return 24;
    case 1028:
        return 36;
    // Sizes 16 and 48 lie outside the run 1022 to 1028, so a size cannot be computed from its
    // command number.
    case 1262:
        return 16;
    case 1263:
        return 48;
    default:
        return 0;
    }
}

PColor StyleMenu::ChosenColor(long command) { return ColorMenu::ChosenColor(command); }

std::unique_ptr<SMenu> StyleMenu::GetColorMenu() { return SMenu::FromMenuBar(kColorMenuID); }

std::string StyleMenu::ChosenColorName(short, int item) {
    const std::unique_ptr<SMenu> menu = GetColorMenu();
    return menu ? menu->GetUTF8String(item) : std::string();
}

void StyleMenu::DoClearColors() {
    if (const std::unique_ptr<SMenu> menu = GetColorMenu())
        menu->Clear();
}

void StyleMenu::DoAddColor(const std::string& name) {
    const std::unique_ptr<SMenu> menu = GetColorMenu();
    if (!menu)
        return;
    if (name == "-") {
        menu->AddSeparator();
        return;
    }
    menu->AddUTF(name, name == "normal" || name == "Normal" ? kNormalColorCommand : 0);
    static const struct {
        const char* name;
        char key;
    } kKeys[] = {{"red", '1'}, {"green", '2'}, {"blue", '3'}, {"warm gray", '4'}, {"normal", '0'}};
    for (const auto& k : kKeys) {
        if (name == k.name) {
            // The item just added is the last one, so the count is its number.
            const int item = menu->GetCount();
            menu->SetCommandKey(item, static_cast<unsigned short>(k.key));
            menu->SetModifiers(item, kControlCommand);
        }
    }
}

void StyleMenu::Install() {
    if (sInstalled > 0) {
        ++sInstalled;
        return;
    }
    Get()->Install(kInstallBefore);
    sInstalled = 1;
    // With no names stored, the submenu keeps the items it already has.
    if (!sColors.empty()) {
        DoClearColors();
        for (const std::string& name : sColors)
            DoAddColor(name);
    }
}

void StyleMenu::Remove() {
    // With two installs, the first call takes the count from 2 to 1 and returns; the second
    // reaches 0 and goes on. The count never drops below 0.
    if (sInstalled > 0 && --sInstalled > 0)
        return;
    if (sMenu)
        sMenu->Remove();
}
