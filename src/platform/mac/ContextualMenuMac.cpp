/*
 * Tells a drag from a held press, tells fixed commands from synthetic ones, and runs a pop-up menu
 * in a chosen font. The font is changed through the system font globals, so they are saved before
 * the menu opens and put back after it closes.
 */
#include "platform/mac/ContextualMenuMac.h"

#include "foundation/STime.h"
#include "map/pane/SEvent.h"
#include "platform/SMenu.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/QuickDraw.h"

#include <exception>

bool ContextualMenuMac::CheckMouseMoved(const SEvent& press, int waitTicks) {
    if (press.ControlKey())
        return false;
    // Zero asks for the default wait, twice the double-click time.
    if (waitTicks == 0)
        waitTicks = int(2 * GetDblTime());
    const UInt32 start = STime::Ticks();
    const SPoint at = press.Where();
    SRect square(at, at);
    square.Inflate(4, 4);
    if (!StillDown())
        return false;
    while (StillDown()) {
        // Only leaving the square with the button down counts as a move; releasing the button or
        // waiting too long answers false.
        if (!square.HitBy(SPoint::GetMouse()))
            return true;
        if (STime::Ticks() - start > UInt32(waitTicks))
            return false;
        STime::SlowDown(1);
    }
    return false;
}

bool ContextualMenuMac::IsStaticCommand(long command) const {
    // Needed only to receive the call's results, which are ignored.
    ResIDT menuID = 0;
    SInt16 item = 0;
    return !LCommander::IsSyntheticCommand(CommandT(command), menuID, item);
}

short ContextualMenuMac::HandlePopupMenuSelect(SMenu* menu, const SPoint& where, short popUpItem,
                                               short textTraitsId, short& menuId, short& item) {
    if (!menu || !menu->GetMac())
        Throw_(err_NilPointer);
    const SPoint global = where.LocalToGlobal();
    const SInt16 family = LMGetSysFontFam(), size = LMGetSysFontSize();
    TextTraitsRecord traits;
    if (UTextTraits::LoadTextTraits(textTraitsId, traits)) {
        LMSetSysFontFam(traits.fontNumber);
        LMSetSysFontSize(traits.size);
    }
    SInt32 choice = 0;
    try {
        choice = PopUpMenuSelect(menu->GetMac(), SInt16(global.y), SInt16(global.x), popUpItem);
    } catch (const std::exception&) {
        // Whatever went wrong while the menu was up, nothing was chosen.
    }
    // The menu is in the high half and the item in the low half: 0x00850002 is menu 133, item 2.
    // No choice gives 0 for both.
    menuId = SInt16(UInt32(choice) >> 16);
    item = SInt16(choice & 0xFFFF);
    LMSetSysFontFam(family);
    LMSetSysFontSize(size);
    return item;
}
