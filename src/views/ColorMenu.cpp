/*
 * Keeps one shared Color menu, made on first request, and passes the menu bar and item calls on to
 * it. Each of these calls fetches it through GetColorMenu, so none depends on an earlier one
 * having made it. The fixed colours stand apart from the menu and are reached by command number.
 */
#include "views/ColorMenu.h"

#include "document/Colors.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "platform/SMenu.h"

namespace {

// An item without a command of its own: the menu reports its place.
constexpr long kByPosition = -1;
constexpr long kFirstColorCommand = 1030;

} // namespace

const PColor ColorMenu::Black(0x0000, 0x0000, 0x0000);
const PColor ColorMenu::Blue(0x0000, 0x0000, 0xD400);
const PColor ColorMenu::Cyan(0x0241, 0xAB54, 0xEAFF);
const PColor ColorMenu::Green(0x0000, 0x8000, 0x11B0);
const PColor ColorMenu::Magenta(0xF2D7, 0x0856, 0x84EC);
const PColor ColorMenu::Red(0xDD6B, 0x08C2, 0x06A2);
const PColor ColorMenu::Yellow(0xFC00, 0xF37D, 0x052F);

std::unique_ptr<SMenu> ColorMenu::sMenu;

SMenu* ColorMenu::GetColorMenu() { return SMenu::MadeOnce(sMenu, kMenuID); }

// Without a document or a colour table the menu comes back as it was last filled.
SMenu* ColorMenu::GetContextualColorMenu(Hypertext* hypertext) {
    SMenu* menu = GetColorMenu();
    if (hypertext != nullptr)
        if (const Colors* colours = hypertext->GetColorTable())
            colours->BuildMenu(menu);
    return menu;
}

std::string ColorMenu::ChosenColorName(int item) { return GetColorMenu()->GetUTF8String(item); }

void ColorMenu::Install() { GetColorMenu()->Install(kWindowMenuID); }

void ColorMenu::Remove() { GetColorMenu()->Remove(); }

void ColorMenu::Clear() { GetColorMenu()->Clear(); }

void ColorMenu::AddSeparator() { GetColorMenu()->AddSeparator(); }

void ColorMenu::Add(const std::string& name) {
    if (name == "-")
        AddSeparator();
    else
        GetColorMenu()->AddUTF(name, kByPosition);
}

PColor ColorMenu::ChosenColor(long command) {
    static const PColor* const kFixed[] = {&Black, &Blue, &Cyan, &Green, &Magenta, &Red, &Yellow};
    // The place in kFixed, which must stay in command order: 1032 gives 2, Cyan, while 1029 gives
    // -1 and 1037 gives 7, both outside and so black.
    const long index = command - kFirstColorCommand;
    if (index < 0 || index >= long(std::size(kFixed)))
        return Black;
    return *kFixed[index];
}
