/*
 * Pops up a contextual menu and routes the choice. Do calls DoMenu, which tracks the pop-up and
 * hands the item to DoChoice; what DoChoice does not handle comes back to Do as false and ends in
 * MenuAction. The chosen item and command stay in the object, so MenuAction can find the listed
 * object through ChosenIndex.
 */
#include "map/pane/ViewMenu.h"

#include "actions/BundleAttributeAction.h"
#include "map/pane/MapMenuUser.h"
#include "map/pane/ShapeMenu.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/ContextualMenu.h"
#include "platform/SMenu.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/sys/UTF8Characters.h"
#include "views/ColorMenu.h"

namespace {

// Mac Roman holds one byte a character, so a cut there never splits one.
constexpr std::size_t kLongestItem = 255;

// The command of a menu-bar menu's item; the synthetic command when the item has none.
long MenuBarCommand(short menuID, short item) {
    const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    const LMenu* menu = bar ? bar->FetchMenu(menuID) : nullptr;
    const CommandT command = menu ? menu->CommandFromIndex(item) : 0;
    // Menu and item are packed into one negative number: item 3 of menu 202 becomes -(202 * 65536
    // + 3), which is -13238275.
    return command != 0 ? command : -(long(menuID) * 65536 + item);
}

} // namespace

ViewMenu::~ViewMenu() = default;

// A framework exception while the menu is made is replaced by the nil-pointer error, so callers
// see that one instead.
std::unique_ptr<SMenu> ViewMenu::Create(short menuID) {
    try {
        return SMenu::Create(menuID);
    } catch (const LException&) {
    }
    Throw_(err_NilPointer);
}

void ViewMenu::Do(const SPoint& point, bool controlClick) {
    // False can also mean that nothing was chosen, so an override of MenuAction has to allow for
    // ChosenIndex giving -1.
    if (!DoMenu(point, controlClick))
        MenuAction();
}

bool ViewMenu::IsSelected(const Node* note) const { return note && note->IsSelected(); }

void ViewMenu::EnableItem(SMenu* menu, long command, bool on) {
    if (menu && menu->FindCommand(command))
        menu->EnableCommand(command, on);
}

void ViewMenu::RetitleItem(SMenu* menu, long command, const std::string& text) {
    if (menu && menu->FindCommand(command))
        menu->SetCommandText(command, text);
}

void ViewMenu::Enable(SMenu* menu, long command, bool on) { EnableItem(menu, command, on); }

void ViewMenu::ContextualMenuTitle(SMenu* menu, long command, const std::string& text) {
    RetitleItem(menu, command, text);
}

void ViewMenu::SetMenu(std::unique_ptr<SMenu> menu) {
    if (menu.get() != mMenu.get())
        mMenu = std::move(menu);
}

bool ViewMenu::DoMenu(const SPoint& point, bool controlClick) {
    // True keeps Do from calling MenuAction when no menu was shown.
    if (!mMenu)
        return true;
    ContextualMenu popUp(mMenu.get());
    // A Point takes the vertical coordinate first, hence y before x.
    const short item =
        popUp.Track(Point{SInt16(point.y), SInt16(point.x)}, mTextTraits, controlClick);
    return DoChoice(item ? popUp.ChosenMenu() : 0, item, point);
}

bool ViewMenu::DoChoice(short menuID, short item, const SPoint& point) {
    // Both fields are set before any branch, so no command from an earlier choice survives into
    // this one.
    mChosenItem = item;
    mChosenCommand = 0;
    // Shapes take the synthetic command at once, without asking the menu bar for a command as the
    // border, style and fill menus do.
    if (item != 0 && menuID == ShapeMenu::kMenuID) {
        mChosenCommand = -(long(ShapeMenu::kMenuID) * 65536 + item);
        mUser->ProcessMenuCommand(mChosenCommand, point);
        return true;
    }
    if (item != 0 && (menuID == ColorMenu::kMenuID || menuID == kContextualColorMenuID)) {
        const std::string name = ColorMenu::ChosenColorName(item);
        NodeVector notes = mUser->GetSelectedCells();
        // One action covers the whole selection and is posted through its first note. With nothing
        // selected the choice still counts as handled, and the chosen command stays 0.
        if (notes.size() > 0 && notes[0])
            notes[0]->PostAction(new BundleColorAction(notes, name));
        return true;
    }
    if (item != 0 && (menuID == kBorderMenuID || menuID == kStyleMenuID || menuID == kFillMenuID)) {
        mChosenCommand = MenuBarCommand(menuID, item);
        mUser->ProcessMenuCommand(mChosenCommand, point);
        return true;
    }
    ContextualMenu chosen(mMenu.get());
    mChosenCommand = chosen.ChosenCommand(item);
    if (mChosenCommand != 0 && chosen.IsStaticCommand(mChosenCommand)) {
        mUser->ProcessMenuCommand(mChosenCommand, point);
        return true;
    }
    return false;
}

int ViewMenu::ChosenIndex(int count) const {
    // With the first listed item at 8 and a count of 5, item 10 gives index 2, while items 7 and
    // 13 give -1.
    const int index = mChosenItem - mFirstItem;
    return mChosenItem != 0 && mFirstItem != 0 && index >= 0 && index < count ? index : -1;
}

void ViewMenu::AddListed(const std::string& utf8) {
    if (!mMenu)
        return;
    // Every character of the name shows; a long one is cut at a character.
    const std::size_t cut = toolbox::CountUTF8Characters(utf8) > kLongestItem
                                ? toolbox::UTF8PrefixBytes(utf8, kLongestItem)
                                : utf8.size();
    mMenu->AddUTF(utf8.substr(0, cut), 0);
    // The count just after the append is the new item's own 1-based number. Only the first listed
    // item sets it, so 0 means that none has been added.
    if (mFirstItem == 0)
        mFirstItem = mMenu->GetCount();
}
