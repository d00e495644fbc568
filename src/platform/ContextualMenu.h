#pragma once
// A menu popped up at a point of a pane, with the user's choice; and the test every pane
// makes when the button goes down on something draggable: does the press become a drag?

#include "toolbox/framework/MacTypes.h"

#include <memory>

class ContextualMenuImpl;
class SEvent;
class SMenu;
class SPoint;

class ContextualMenu {
public:
    // The menu is not owned; without one nothing shows.
    explicit ContextualMenu(SMenu* menu);
    ContextualMenu(const ContextualMenu&) = delete;
    ContextualMenu& operator=(const ContextualMenu&) = delete;
    virtual ~ContextualMenu();

    // Shows the menu with its first item under the pane-local point, in the font of the
    // text traits; the chosen item, 0 for none. Nothing shows once the button is up unless
    // evenIfReleased.
    virtual short Track(Point where, short textTraitsId, unsigned char evenIfReleased);
    // The command of the item; 0 without a menu or for item 0.
    virtual long ChosenCommand(int item);
    virtual short ChosenMenu() const { return mChosenMenu; }
    // A real command number, not one made up of a menu id and an item.
    virtual bool IsStaticCommand(long command) const;

    // True when the mouse leaves the square 4 pixels about the press while the button stays
    // down; false when the button comes up, the wait is over (0: twice the double-click
    // time, in ticks) or the press was made with the Control key.
    static bool CheckMouseMoved(const SEvent& press, int waitTicks = 0);

private:
    SMenu* mMenu;
    SInt16 mChosenMenu = 0;
    SInt16 mChosenItem = 0;
    std::shared_ptr<ContextualMenuImpl> mImpl;
};

// What a contextual menu needs of the platform.
class ContextualMenuImpl {
public:
    virtual bool CheckMouseMoved(const SEvent& press, int waitTicks) = 0;
    virtual bool IsStaticCommand(long command) const = 0;
    // Throws 'nilP' for no menu.
    virtual short HandlePopupMenuSelect(SMenu* menu, const SPoint& where, short popUpItem,
                                        short textTraitsId, short& menuId, short& item) = 0;
    virtual ~ContextualMenuImpl() = default;
};
