/*
 * Edits and reads menu items by an index that starts at 1. Most item methods go through ItemAt,
 * which takes the menu from the virtual GetHandle, so SMacMenuController reuses them by overriding
 * GetHandle. An index outside the menu makes setters do nothing and getters answer 0, false or an
 * empty string. GetHandle throws when there is no menu, while methods that test the pointer
 * themselves quietly do nothing. Texts are cut to length before they reach the framework.
 */
#include "platform/mac/SMacMenu.h"

#include "foundation/PString.h"
#include "foundation/UTF8Text.h"
#include "foundation/UnicodeString.h"
#include "platform/SIcon.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/IconFamily.h"

#include <algorithm>

namespace {

// What a menu takes: at most 255 characters, of Mac Roman or of UTF-8.
std::string MenuText(const std::string& text) { return PString(text).c_str(); }
std::string UTF8MenuText(const std::string& text) { return UTF8Text::Prefix(text, 255); }

// The side of the icon image an item shows.
constexpr int kMenuIconSide = 16;
constexpr char kEnDash = '\xD0'; // in Mac Roman
constexpr const char* kUTF8EnDash = "\xE2\x80\x93";

} // namespace

SMacMenu::SMacMenu(LMenu* menu, bool ownsMenu) : mMenu(menu), mOwnsMenu(ownsMenu) {}

SMacMenu::~SMacMenu() {
    // A menu that is not owned is left alone, in the bar as well as in memory.
    if (!mOwnsMenu || mMenu == nullptr)
        return;
    // The bar must not keep a menu that is going away.
    if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar())
        bar->RemoveMenu(mMenu);
    delete mMenu;
}

LMenu* SMacMenu::GetHandle() const { return ThrowIfNil_(mMenu); }

LMenu::Item* SMacMenu::ItemAt(int index) const {
    LMenu* menu = GetHandle();
    // With three items, 1 to 3 are valid, while 0 and 4 give null. The check comes before the
    // cast, so a large index cannot wrap to a valid 16-bit one.
    if (index < 1 || index > menu->CountItems())
        return nullptr;
    return menu->GetItem(SInt16(index));
}

int SMacMenu::GetCount() const { return GetHandle()->CountItems(); }

std::string SMacMenu::GetString(int index) const {
    const LMenu::Item* item = ItemAt(index);
    return item != nullptr ? UnicodeString::MacRomanFromUTF8(item->text) : std::string();
}

std::string SMacMenu::GetUTF8String(int index) const {
    const LMenu::Item* item = ItemAt(index);
    return item != nullptr ? item->text : std::string();
}

void SMacMenu::Clear() {
    // Goes from last to first, because removing an item moves the later ones down. Counting up
    // through four items would skip every other one.
    for (int i = GetCount(); i >= 1; --i)
        Remove(i);
}

void SMacMenu::Remove(int index) {
    if (mMenu != nullptr && index >= 1 && index <= mMenu->CountItems())
        mMenu->RemoveItem(SInt16(index));
}

void SMacMenu::AddFonts() {
    LMenu* menu = GetHandle();
    // The catalogue's names are already UTF-8, so they need no conversion, and each item gets
    // command 0.
    for (const std::string& name : toolbox::FontCatalog::Get().FamilyNames())
        menu->AppendUTF8Command(UTF8MenuText(name), 0);
}

int SMacMenu::FindCommand(long command) const {
    return mMenu != nullptr ? mMenu->IndexFromCommand(CommandT(command)) : 0;
}

void SMacMenu::EnableCommand(long command, bool on) {
    // FindCommand answers 0 when there is no menu, and 0 is no item's index, so it serves as "not
    // found" here.
    if (const int index = FindCommand(command))
        SMenu::Enable(index, on);
}

void SMacMenu::SetCommandKey(int index, unsigned short key) {
    if (LMenu::Item* item = ItemAt(index))
        item->key = key;
}

void SMacMenu::SetCommandGlyph(int index, short glyph) {
    if (LMenu::Item* item = ItemAt(index))
        item->glyph = glyph;
}

unsigned short SMacMenu::GetCommandKey(int index) const {
    const LMenu::Item* item = ItemAt(index);
    return item != nullptr ? item->key : 0;
}

void SMacMenu::SetStyle(int index, int style) {
    if (LMenu::Item* item = ItemAt(index))
        item->style = SInt16(style);
}

void SMacMenu::SetModifiers(int index, unsigned char modifiers) {
    if (LMenu::Item* item = ItemAt(index))
        item->modifiers = modifiers;
}

void SMacMenu::SetMark(int index, unsigned short mark) {
    if (LMenu::Item* item = ItemAt(index))
        item->mark = mark;
}

unsigned short SMacMenu::GetMark(int index) const {
    const LMenu::Item* item = ItemAt(index);
    return item != nullptr ? item->mark : 0;
}

void SMacMenu::SetText(int index, const std::string& text) {
    // With three items, index 9 changes item 3. In an empty menu it becomes 0, which ItemAt
    // refuses. An index below 1 is not raised to 1.
    const int count = GetCount();
    if (LMenu::Item* item = ItemAt(index > count ? count : index))
        item->text = UnicodeString::UTF8FromMacRoman(MenuText(text));
}

void SMacMenu::Enable(int index) {
    if (LMenu::Item* item = ItemAt(index))
        item->enabled = true;
}

void SMacMenu::Disable(int index) {
    if (LMenu::Item* item = ItemAt(index))
        item->enabled = false;
}

bool SMacMenu::IsEnabled(int index) const {
    const LMenu::Item* item = ItemAt(index);
    return item != nullptr && item->enabled;
}

long SMacMenu::GetCommand(int index) const {
    if (mMenu == nullptr || index < 1 || index > mMenu->CountItems())
        return 0;
    return mMenu->CommandFromIndex(SInt16(index));
}

// These three replace the whole style and do not add to it: Bold followed by Italic leaves the
// item italic only.
void SMacMenu::Italic(int index) { SetStyle(index, 2); }

void SMacMenu::Bold(int index) { SetStyle(index, 1); }

void SMacMenu::Plain(int index) { SetStyle(index, 0); }

void SMacMenu::SetIcon(int index, const SIcon* icon) {
    // A null icon, or one without a suite, clears the item's image.
    const toolbox::IconSuite* suite = icon ? icon->Get() : nullptr;
    if (LMenu::Item* item = ItemAt(index))
        item->icon = suite ? suite->Best(kMenuIconSide) : nullptr;
}

void SMacMenu::SetIcon(int index, CGImage* image) {
    if (LMenu::Item* item = ItemAt(index))
        item->icon = image;
}

void SMacMenu::Add(const std::string& text, long command) {
    // The text is copied so that its first character can change: "-5" is shown with an en dash in
    // front of the 5. Only the first character matters; later hyphens stay.
    std::string literal = MenuText(text);
    if (!literal.empty() && literal[0] == '-')
        literal[0] = kEnDash;
    GetHandle()->AppendCommand(literal, CommandT(command));
}

void SMacMenu::AddUTF(const std::string& text, long command) {
    std::string literal = UTF8MenuText(text);
    // The en dash takes three bytes in UTF-8, so the one byte of "-" is replaced and not
    // overwritten, as Add can do in Mac Roman.
    if (!literal.empty() && literal[0] == '-')
        literal.replace(0, 1, kUTF8EnDash);
    GetHandle()->AppendUTF8Command(literal, CommandT(command));
}

void SMacMenu::Insert(const std::string& text, long command, int afterIndex) {
    if (mMenu != nullptr)
        mMenu->InsertCommand(MenuText(text), CommandT(command),
                             SInt16(std::clamp(afterIndex, 0, 0x7FFF)));
}

void SMacMenu::InsertUTF(const std::string& text, long command, int afterIndex) {
    if (mMenu != nullptr)
        mMenu->InsertUTF8Command(UTF8MenuText(text), CommandT(command),
                                 SInt16(std::clamp(afterIndex, 0, 0x7FFF)));
}

void SMacMenu::Install(int beforeID) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar != nullptr && mMenu != nullptr)
        bar->InstallMenu(mMenu, ResIDT(beforeID));
}

void SMacMenu::Remove() {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar != nullptr && mMenu != nullptr)
        bar->RemoveMenu(mMenu);
}

void SMacMenu::RemoveCommand(long command) {
    if (mMenu != nullptr)
        mMenu->RemoveCommand(CommandT(command));
}

void SMacMenu::Add(const std::string& text) { GetHandle()->AppendItems(MenuText(text)); }

void SMacMenu::AddUTF(const std::string& text) { GetHandle()->AppendUTF8Items(UTF8MenuText(text)); }

void SMacMenu::AddSeparator() {
    // Uses the one-argument Add, which passes "-" on unchanged; the version with a command would
    // turn it into an en dash. The new item is the last one, so the count is its index.
    Add("-");
    Disable(GetCount());
}

SMacMenuController::SMacMenuController(LMenuController* controller)
    : SMacMenu(nullptr, false), mController(controller) {}

// Asks the controller each time and keeps no pointer to the menu here.
LMenu* SMacMenuController::GetHandle() const { return ThrowIfNil_(mController)->GetMenu(); }

void SMacMenuController::Clear() {
    if (mController != nullptr)
        mController->DeleteAllMenuItems();
}

void SMacMenuController::Remove(int index) {
    // Limited to 32767 so that a larger index cannot wrap to a negative or a lower item number.
    if (mController != nullptr && index >= 1)
        mController->DeleteMenuItem(SInt16(std::min(index, 0x7FFF)));
}

// Calls the one-argument version, so a leading "-" is not replaced here as it is in SMacMenu.
void SMacMenuController::Add(const std::string& text, long) { Add(text); }

void SMacMenuController::Add(const std::string& text) {
    if (mController != nullptr)
        mController->AppendMenu(MenuText(text));
}

void SMacMenuController::AddUTF(const std::string& text, long) { AddUTF(text); }

void SMacMenuController::AddUTF(const std::string& text) {
    if (mController != nullptr)
        mController->AppendUTF8Menu(UTF8MenuText(text));
}

void SMacMenuController::SetCurrentItem(int index) {
    if (mController != nullptr && index > 0)
        mController->SetCurrentMenuItem(SInt16(std::min(index, 0x7FFF)));
}

// When IndexOf gives 0 or less, the current item stays as it was.
void SMacMenuController::SetCurrentItem(const std::string& text) { SetCurrentItem(IndexOf(text)); }

int SMacMenuController::GetCurrentItem() const {
    return mController != nullptr ? mController->GetCurrentMenuItem() : 0;
}
