/*
 * Builds a note's menu from one of two resources, sets its commands by the note and the selection,
 * then lists the linked notes and hooks up the submenus. The application map's form runs that
 * build first and then adjusts the menu it left installed. After the menu has run, MenuAction
 * turns the chosen item back into a note.
 */
#include "map/pane/MapItemMenu.h"

#include "document/BorderMenu.h"
#include "map/pane/MapMenuUser.h"
#include "model/Node.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LMenu.h"
#include "views/ColorMenu.h"

namespace {

constexpr unsigned short kReturnKey = 13;
constexpr unsigned short kEnterKey = 3;

// The item of the command leads to the submenu.
void AttachSubmenu(SMenu* menu, long command, const SMenu* submenu) {
    LMenu* mac = menu ? menu->GetMac() : nullptr;
    const LMenu* sub = submenu ? submenu->GetMac() : nullptr;
    const int index = menu ? menu->FindCommand(command) : 0;
    // Index 0 means the menu has no such command, so nothing is attached.
    if (!mac || !sub || index == 0)
        return;
    if (LMenu::Item* item = mac->GetItem(SInt16(index)))
        item->submenuID = sub->GetMenuID();
}

} // namespace

std::string MapItemMenu::LockTitle(const NodeVector& notes) {
    int locked = 0;
    // Each locked note adds 1. Of three notes, none locked gives "Lock", one "Change lock" and
    // three "Unlock"; an empty list gives "Lock".
    for (int i = 0; i < notes.size(); ++i)
        locked += notes[i] && notes[i]->IsLocked();
    if (locked == 0)
        return "Lock";
    return locked == notes.size() ? "Unlock" : "Change lock";
}

void MapItemMenu::Build(Node* note, const NodeVector& notes, bool canCreateChildren,
                        bool editable) {
    // The list is kept because MenuAction looks the chosen item up in it later.
    mNotes = notes;
    std::unique_ptr<SMenu> menu = Create(editable ? kEditableMenuID : kMenuID);
    SMenu* m = menu.get();
    Enable(m, kNewChildCommand, canCreateChildren && note && note->CanReceiveChildren());
    Enable(m, kRenameCommand, mUser->SelectionCount() == 1);
    Enable(m, kGoToOriginalCommand, note && note->IsAlias());
    // The lock command is titled by the whole selection, not by the note the menu was opened on.
    const NodeVector selected = mUser->GetSelectedCells();
    ContextualMenuTitle(m, kLockCommand, LockTitle(selected));
    Enable(m, kLockCommand, selected.size() > 0);
    SetMenu(std::move(menu));
    mFirstItem = 0;
    for (int i = 0; i < mNotes.size(); ++i)
        if (mNotes[i])
            AddListed(mNotes[i]->Name());
    AttachSubmenu(GetMenu(), kColorCommand,
                  ColorMenu::GetContextualColorMenu(note ? note->GetHypertext() : nullptr));
    AttachSubmenu(GetMenu(), kBorderCommand, BorderMenu::GetBorderMenu());
}

void MapItemMenu::MenuAction() {
    const int index = ChosenIndex(mNotes.size());
    if (index >= 0)
        mUser->MenuSelect(mNotes[index]);
}

bool LarchMapItemMenu::CanMakeAlias(const Node* note) const {
    return mUser->SelectionCount() == 1 && note && note->CanBeAliased();
}

void LarchMapItemMenu::Build(Node* note, const NodeVector& notes, bool canCreateChildren,
                             bool editable) {
    MapItemMenu::Build(note, notes, canCreateChildren, editable);
    SMenu* m = GetMenu();
    Enable(m, kMakeAliasCommand, CanMakeAlias(note));
    auto key = [&](long command, unsigned short character, unsigned char modifiers) {
        // The command may be absent from the menu that was built, in which case its key is
        // skipped.
        if (const int index = m->FindCommand(command)) {
            m->SetCommandKey(index, character);
            m->SetModifiers(index, modifiers);
        }
    };
    // Return makes a sibling, Shift-Return a child, and Enter renames; the modifier flag leaves
    // the Command key out of each.
    key(kNewSiblingCommand, kReturnKey, LMenuBar::kNoCommandModifier);
    key(kNewChildCommand, kReturnKey, LMenuBar::kShiftModifier | LMenuBar::kNoCommandModifier);
    key(kRenameCommand, kEnterKey, LMenuBar::kNoCommandModifier);
}
