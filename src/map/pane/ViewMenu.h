#pragma once
// A contextual menu of the map: built from a menu resource, popped up at the press, its
// choice handed back to the pane. Commands go on like menu-bar commands; a colour from the
// colour submenu colours the selected notes; a listed object is the subclass's to act on.

#include "platform/SMenu.h"

#include <memory>
#include <string>

class MapMenuUser;
class Node;
class SPoint;

class ViewMenu {
public:
    // The pop-up's font.
    static constexpr short kTextTraits = 129;
    // Submenus whose choices are menu-bar commands.
    static constexpr short kBorderMenuID = 202;
    static constexpr short kStyleMenuID = 203;
    static constexpr short kFillMenuID = 208;
    static constexpr short kContextualColorMenuID = 207;

    explicit ViewMenu(MapMenuUser* user) : mUser(user) {}
    ViewMenu(const ViewMenu&) = delete;
    ViewMenu& operator=(const ViewMenu&) = delete;
    virtual ~ViewMenu();

    // Shows the menu and acts on the choice; a listed object goes to MenuAction.
    virtual void Do(const SPoint& point, bool controlClick);
    virtual bool IsSelected(const Node* note) const;
    // Enables or retitles the item of the command, when the menu has one.
    virtual void Enable(SMenu* menu, long command, bool on);
    virtual void ContextualMenuTitle(SMenu* menu, long command, const std::string& text);
    // Takes the menu over, deleting the one before.
    virtual void SetMenu(std::unique_ptr<SMenu> menu);
    // False when the choice is one of the listed objects (or nothing).
    virtual bool DoMenu(const SPoint& point, bool controlClick);
    virtual void MenuAction() {}
    // The choice of the item in the menu of that id, however it was made.
    virtual bool DoChoice(short menuID, short item, const SPoint& point);

    // Enable and ContextualMenuTitle for any menu.
    static void EnableItem(SMenu* menu, long command, bool on);
    static void RetitleItem(SMenu* menu, long command, const std::string& text);
    // A new menu from its resource; 'nilP' when there is none.
    static std::unique_ptr<SMenu> Create(short menuID);

    SMenu* GetMenu() const { return mMenu.get(); }
    int FirstListedItem() const { return mFirstItem; }
    short ChosenItem() const { return mChosenItem; }
    long ChosenCommand() const { return mChosenCommand; }

protected:
    // The index of the chosen item among the listed objects; -1 for none.
    int ChosenIndex(int count) const;
    // Appends an item for a listed object: Mac Roman, cut to 255 bytes.
    void AddListed(const std::string& utf8);

    MapMenuUser* mUser; // not owned
    std::unique_ptr<SMenu> mMenu;
    short mTextTraits = kTextTraits;
    int mFirstItem = 0;
    short mChosenItem = 0;
    long mChosenCommand = 0;
};
