#pragma once
// The contextual-menu attachment: a contextual click on its host (the Control key held, or
// the secondary button) pops up a menu there instead of reaching the host. Subclasses
// prepare for the click, put items of their own first, and take the choice; the menu
// resource's items follow theirs, and a choice of one of them goes to the target commander.

#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LMenu.h"

struct EventRecord;
struct SMouseDownEvent;

class LCMAttachment : public LAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("cmat");

    // menuID: the menu whose items the popped-up menu ends with (0, or one without a
    // resource, for none). The menu's id
    // is that of the synthetic commands of its items.
    explicit LCMAttachment(ResIDT menuID = 0);

    ResIDT GetMenuID() const { return mMenuID; }

    // A contextual click: the Control key, or the secondary button.
    static bool IsCMClick(const EventRecord& event);

protected:
    // Pops the menu up on a contextual click and keeps the host from handling it; any other
    // click goes on to the host.
    void ExecuteSelf(MessageT message, void* ioParam) override;

    virtual void PreCMSelect(const EventRecord& event);
    // Adds the menu resource's items.
    virtual void PopulateMenu(LMenu& menu);
    // result: the menu's id in the high word, the chosen item (0 for none) in the low one.
    // Here a chosen item's command goes to the target commander.
    virtual void DispatchCommand(UInt32 result, CommandT command);

    // The synthetic command of an item of this menu.
    CommandT SyntheticCommand(SInt16 item) const;

private:
    ResIDT mMenuID;
};
