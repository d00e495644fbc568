/*
 * Keeps menus as lists of items and finds items by command or by key equivalent. Mac Roman text is
 * converted on its way in and out, and single insertions meet in InsertUTF8Command, while item
 * syntax goes through ParseItems. Item numbers start at 1, so 0 can stand for none. The bar
 * searches its menus in order and the first match wins. It holds plain pointers, so a menu owned
 * elsewhere must be taken out with RemoveMenu before it is destroyed.
 */
#include "toolbox/framework/LMenu.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/sys/UTF8Characters.h"

#include <algorithm>

LMenu::LMenu(ResIDT menuID) : mMenuID(menuID) {
    const toolbox::MenuResource* resource = toolbox::ResourceStore::Get().FindMenu(menuID);
    if (resource == nullptr)
        Throw_(resNotFound);
    mTitle = toolbox::MacRomanToUTF8(resource->title);
    for (const auto& r : resource->items) {
        Item item;
        item.text = toolbox::MacRomanToUTF8(r.text);
        item.command = r.command;
        item.key = r.key;
        item.modifiers = r.modifiers;
        // Only the exact text "-" makes a line here, and it is disabled whatever the resource
        // says; ParseItems goes by the first character instead.
        item.enabled = r.enabled && r.text != "-";
        item.submenuID = r.submenuID;
        mItems.push_back(item);
    }
}

LMenu::LMenu(ResIDT menuID, const std::string& title)
    : mMenuID(menuID), mTitle(toolbox::MacRomanToUTF8(title)) {}

std::string LMenu::GetTitle() const { return toolbox::UTF8ToMacRoman(mTitle); }

void LMenu::SetTitle(const std::string& macRoman) { mTitle = toolbox::MacRomanToUTF8(macRoman); }

std::string LMenu::GetItemText(SInt16 index) const {
    const Item* item = GetItem(index);
    return item != nullptr ? toolbox::UTF8ToMacRoman(item->text) : std::string();
}

LMenu::Item* LMenu::GetItem(SInt16 index) {
    if (index < 1 || index > CountItems())
        return nullptr;
    // The pointer leads into mItems, so inserting or removing items can leave it dangling; fetch
    // it again after such a change.
    return &mItems[std::size_t(index - 1)];
}

const LMenu::Item* LMenu::GetItem(SInt16 index) const {
    return const_cast<LMenu*>(this)->GetItem(index);
}

void LMenu::InsertCommand(const std::string& macRoman, CommandT command, SInt16 afterIndex) {
    InsertUTF8Command(toolbox::MacRomanToUTF8(macRoman), command, afterIndex);
}

void LMenu::AppendUTF8Command(const std::string& text, CommandT command) {
    InsertUTF8Command(text, command, CountItems());
}

void LMenu::InsertUTF8Command(const std::string& text, CommandT command, SInt16 afterIndex) {
    Item item;
    item.text = text;
    item.command = command;
    item.enabled = text != "-";
    // The 1-based number of the item before is also the 0-based offset of the new one. With 3
    // items, 1 makes the new item number 2, -2 puts it first and 9 puts it last.
    const auto at = std::size_t(std::clamp<SInt16>(afterIndex, 0, CountItems()));
    mItems.insert(mItems.begin() + std::ptrdiff_t(at), item);
}

void LMenu::AppendCommand(const std::string& macRoman, CommandT command) {
    InsertCommand(macRoman, command, CountItems());
}

namespace {

// The values are separate QuickDraw face bits, so several styles in one item add up: "<B<U" gives
// 1 | 4 = 5. An unknown letter gives 0 and changes nothing.
SInt16 StyleBit(char code) {
    switch (code) {
    case 'B':
        return 1;
    case 'I':
        return 2;
    case 'U':
        return 4;
    case 'O':
        return 8;
    case 'S':
        return 16;
    default:
        return 0;
    }
}

} // namespace

void LMenu::AppendItems(const std::string& macRomanSyntax) { ParseItems(macRomanSyntax, true); }

void LMenu::AppendUTF8Items(const std::string& syntax) { ParseItems(syntax, false); }

// As an example, "Open/O;(Cut/X;-" appends Open with key O, a disabled Cut with key X, and a
// separator. Every item appended here has command 0.
void LMenu::ParseItems(const std::string& syntax, bool macRoman) {
    // An empty string appends one blank, enabled item, whereas ";;" holds only empty pieces and
    // appends nothing.
    if (syntax.empty()) {
        AppendUTF8Command(syntax);
        return;
    }
    std::size_t start = 0;
    while (start < syntax.size()) {
        std::size_t end = syntax.find_first_of(";\r", start);
        if (end == std::string::npos)
            end = syntax.size();
        const std::string source = syntax.substr(start, end - start);
        start = end + 1;
        if (source.empty())
            continue;
        Item item;
        for (std::size_t i = 0; i < source.size(); ++i) {
            const char c = source[i];
            // A metacharacter that ends the item has no argument and stays in the text, so "Open/"
            // keeps its slash. "(" takes no argument and works anywhere.
            const bool hasArgument = i + 1 < source.size();
            if (c == '(') {
                item.enabled = false;
            } else if ((c == '/' || c == '!' || c == '<' || c == '^') && hasArgument) {
                char argument = source[++i];
                // A key or mark is one Mac Roman character: a UTF-8 one is taken whole.
                if (!macRoman && static_cast<unsigned char>(argument) >= 0x80) {
                    const std::size_t length = toolbox::UTF8CharacterLength(source, i);
                    const std::string mac = toolbox::UTF8ToMacRoman(source.substr(i, length));
                    argument = mac.empty() ? '?' : mac[0];
                    // Stops on the character's last byte, since the loop steps once more. A bullet
                    // takes three bytes in UTF-8, so i moves on by 2 here.
                    i += length - 1;
                }
                if (c == '/')
                    item.key = UInt8(argument);
                else if (c == '!')
                    item.mark = UInt8(argument);
                else if (c == '<')
                    item.style = SInt16(item.style | StyleBit(argument));
            } else {
                item.text += c;
            }
        }
        // Tested after the metacharacters are taken out, so "(-" is a line too. Starting from a
        // fresh Item drops any key, mark or style read on the way.
        if (!item.text.empty() && item.text[0] == '-') {
            item = Item();
            item.text = "-";
            item.enabled = false;
        } else if (macRoman) {
            // Converted only after the scan, because key and mark arguments have to be read as
            // single Mac Roman bytes.
            item.text = toolbox::MacRomanToUTF8(item.text);
        }
        mItems.push_back(item);
    }
}

void LMenu::RemoveItem(SInt16 index) {
    if (index >= 1 && index <= CountItems())
        mItems.erase(mItems.begin() + (index - 1));
}

// An unbound command gives index 0, which RemoveItem ignores. When several items share the
// command, only the first goes.
void LMenu::RemoveCommand(CommandT command) { RemoveItem(IndexFromCommand(command)); }

SInt16 LMenu::IndexFromCommand(CommandT command) const {
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].command == command)
            return SInt16(i + 1);
    return 0;
}

// A result of 0 means either an index out of range or an item without a command.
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
    // Another bar may have become current since, and its registration must survive this one's end.
    if (sCurrentBar == this)
        sCurrentBar = nullptr;
}

// A menu already installed stays where it is, even when beforeID names another place.
void LMenuBar::InstallMenu(LMenu* menu, ResIDT beforeID) {
    if (menu == nullptr || std::find(mMenus.begin(), mMenus.end(), menu) != mMenus.end())
        return;
    // The search yields the end when no menu has the id, which is how an unknown beforeID appends.
    // 0 is tested apart, so a menu whose own id is 0 is not taken for the place.
    auto before = std::find_if(mMenus.begin(), mMenus.end(),
                               [beforeID](LMenu* m) { return m->GetMenuID() == beforeID; });
    mMenus.insert(beforeID == 0 ? mMenus.end() : before, menu);
    if (beforeID == kHierarchical)
        mHierarchical.push_back(menu);
}

// Leaves mOwned alone: a menu the bar made from a resource lives on until the bar is destroyed.
void LMenuBar::RemoveMenu(LMenu* menu) {
    mMenus.erase(std::remove(mMenus.begin(), mMenus.end(), menu), mMenus.end());
    mHierarchical.erase(std::remove(mHierarchical.begin(), mHierarchical.end(), menu),
                        mHierarchical.end());
}

bool LMenuBar::IsHierarchical(const LMenu* menu) const {
    return std::find(mHierarchical.begin(), mHierarchical.end(), menu) != mHierarchical.end();
}

LMenu* LMenuBar::FetchMenu(ResIDT menuID) const {
    for (LMenu* m : mMenus)
        if (m->GetMenuID() == menuID)
            return m;
    return nullptr;
}

// Hierarchical menus are in mMenus as well, so their commands are found too.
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

// Command-Shift-S first looks for an S item with modifiers 1, then for one with 0. The enabled
// flag is not consulted, so a disabled item can be the answer.
bool LMenuBar::FindKeyItem(UInt8 charCode, UInt16 modifiers, LMenu*& outMenu,
                           SInt16& outIndex) const {
    const auto upper = [](unsigned c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    UInt8 wanted = 0;
    if (modifiers & shiftKey)
        wanted |= kShiftModifier;
    if (modifiers & optionKey)
        wanted |= kOptionModifier;
    if (modifiers & controlKey)
        wanted |= kControlModifier;
    // Command is the normal case, so its absence sets a bit: Command alone wants 0, Option alone 2
    // + 8 = 10.
    if (!(modifiers & cmdKey))
        wanted |= kNoCommandModifier;
    // An item asking for exactly these modifiers wins; failing that, shift may have only
    // made the letter a capital.
    for (const UInt8 mods : {wanted, UInt8(wanted & ~kShiftModifier)}) {
        for (LMenu* m : mMenus) {
            for (SInt16 i = 1; i <= m->CountItems(); ++i) {
                const LMenu::Item* item = m->GetItem(i);
                if (item->key != 0 && upper(item->key) == upper(charCode) &&
                    item->modifiers == mods) {
                    outMenu = m;
                    outIndex = i;
                    return true;
                }
            }
        }
        // Without shift the second pass would look for the same value again.
        if (mods == wanted && !(wanted & kShiftModifier))
            break;
    }
    outMenu = nullptr;
    outIndex = 0;
    return false;
}

LMenu* LMenuBar::InstallMenuFromResource(ResIDT menuID, ResIDT beforeID) {
    // The menu is built before the list grows, so the throw for a missing resource leaves the bar
    // unchanged.
    mOwned.push_back(std::make_unique<LMenu>(menuID));
    InstallMenu(mOwned.back().get(), beforeID);
    return mOwned.back().get();
}

SInt32 PopUpMenuSelect(const LMenu* menu, SInt16 top, SInt16 left, SInt16 popUpItem) {
    if (!menu)
        return 0;
    const SInt16 item = toolbox::Display::Get().PopUpMenu({menu, Point{top, left}, popUpItem});
    // Menu 128 with item 3 gives 128 * 65536 + 3 = 8388611. The UInt16 cast on the item keeps sign
    // bits out of the menu id's half.
    return item == 0 ? 0 : SInt32((UInt32(UInt16(menu->GetMenuID())) << 16) | UInt16(item));
}
