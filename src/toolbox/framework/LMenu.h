#pragma once
// Menus as data: items with texts, commands, keys, marks, styles and enabling, and the
// menu bar that holds the installed menus. Titles and item texts are kept as UTF-8; the
// plain forms take Mac Roman and convert it, the UTF-8 forms keep every character.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class CGImage;

class LMenu {
public:
    struct Item {
        std::string text; // UTF-8
        CommandT command = 0;
        UInt16 key = 0;   // command key character
        SInt16 glyph = 0; // key glyph
        UInt8 modifiers = 0;
        UInt16 mark = 0;  // 0 for none
        SInt16 style = 0; // face bits
        bool enabled = true;
        const CGImage* icon = nullptr; // not owned; shown before the text
        ResIDT submenuID = 0;          // the hierarchical menu the item leads to; 0 for none
    };

    // A menu from its resource; throws resNotFound when there is none.
    explicit LMenu(ResIDT menuID);
    LMenu(ResIDT menuID, const std::string& title);

    ResIDT GetMenuID() const { return mMenuID; }
    std::string GetTitle() const;
    void SetTitle(const std::string& macRoman);
    const std::string& GetUTF8Title() const { return mTitle; }
    void SetUTF8Title(const std::string& title) { mTitle = title; }
    // An item's text in Mac Roman; empty when out of range.
    std::string GetItemText(SInt16 index) const;

    SInt16 CountItems() const { return SInt16(mItems.size()); }
    // 1-based; null when out of range.
    Item* GetItem(SInt16 index);
    const Item* GetItem(SInt16 index) const;

    // Inserts after item afterIndex (0 inserts first; past the end appends).
    void InsertCommand(const std::string& macRoman, CommandT command, SInt16 afterIndex);
    void AppendCommand(const std::string& macRoman, CommandT command = 0);
    void InsertUTF8Command(const std::string& text, CommandT command, SInt16 afterIndex);
    void AppendUTF8Command(const std::string& text, CommandT command = 0);
    // Appends items written in the menu item syntax: items part at ";" or a return; within
    // one, "(" disables it, "/c" gives it the command key c, "!c" the mark c, "<B" (I, U, O,
    // S) a style and "^n" an icon number, which is not kept. An item whose text begins with
    // "-" is a separator line.
    // The plain form reads Mac Roman, the UTF-8 form UTF-8 (whose metacharacters are the
    // same bytes, as no UTF-8 sequence holds an ASCII byte).
    void AppendItems(const std::string& macRomanSyntax);
    void AppendUTF8Items(const std::string& syntax);
    void RemoveItem(SInt16 index);
    void RemoveCommand(CommandT command);

    // The first item bound to the command; 0 when none.
    SInt16 IndexFromCommand(CommandT command) const;
    CommandT CommandFromIndex(SInt16 index) const;

private:
    void ParseItems(const std::string& syntax, bool macRoman);

    ResIDT mMenuID;
    std::string mTitle; // UTF-8
    std::vector<Item> mItems;
};

// The menu bar: installed menus, in order.
class LMenuBar {
public:
    // The application's menu bar; null until one is made.
    static LMenuBar* GetCurrentMenuBar();
    static void SetCurrentMenuBar(LMenuBar* bar);

    LMenuBar() = default;
    ~LMenuBar();

    // The place that installs a menu as a hierarchical one: it has no title in the bar and
    // opens only from the items that lead to it.
    static constexpr ResIDT kHierarchical = -1;

    // Installs before the menu beforeID (0, or an id not in the bar, appends); kHierarchical
    // installs it as a hierarchical menu, after the others.
    void InstallMenu(LMenu* menu, ResIDT beforeID = 0);
    void RemoveMenu(LMenu* menu);
    // Whether the menu was installed as a hierarchical one.
    bool IsHierarchical(const LMenu* menu) const;
    LMenu* FetchMenu(ResIDT menuID) const;
    const std::vector<LMenu*>& GetMenus() const { return mMenus; }
    // Finds the menu and item bound to a command.
    bool FindMenuItem(CommandT command, LMenu*& outMenu, SInt16& outIndex) const;

    // The modifiers an item's key asks for beside the command key.
    enum : UInt8 {
        kShiftModifier = 1,
        kOptionModifier = 2,
        kControlModifier = 4,
        kNoCommandModifier = 8,
    };
    // The menu and item whose key equivalent a key with these modifiers (the event's) is;
    // letters match in either case.
    bool FindKeyItem(UInt8 charCode, UInt16 modifiers, LMenu*& outMenu, SInt16& outIndex) const;

    // Menus the bar made itself from resources are owned by it.
    LMenu* InstallMenuFromResource(ResIDT menuID, ResIDT beforeID = 0);

private:
    std::vector<LMenu*> mMenus;
    std::vector<const LMenu*> mHierarchical;
    std::vector<std::unique_ptr<LMenu>> mOwned;
};

// Pops the menu up with item popUpItem at the global point; the menu id in the high 16 bits
// and the chosen item in the low ones, 0 when nothing was chosen.
SInt32 PopUpMenuSelect(const LMenu* menu, SInt16 top, SInt16 left, SInt16 popUpItem);
