#pragma once
// The map's background menu: the map commands and the notes to jump to. LarchMapMenu is the
// application map's form, which also makes agents and pastes pictures where it was pressed.

#include "map/pane/ViewMenu.h"
#include "model/NodeVector.h"

class MapMenu : public ViewMenu {
public:
    static constexpr short kMenuID = 1102;
    static constexpr long kGoUpCommand = 1072;
    static constexpr long kNewAgentCommand = 1207;
    static constexpr long kNewAdornmentCommand = 1208;
    static constexpr long kNewNoteCommand = 1210;
    static constexpr long kPastePictureCommand = 1218;

    MapMenu(MapMenuUser* user, const NodeVector& notes) : ViewMenu(user), mNotes(notes) {}

    // The menu with go-up enabled away from the root, the adornment (or separator) and
    // picture commands as the flag says, and the listed notes after its items.
    virtual void Build(const SPoint& point, bool atRoot, bool flag);
    // Dismissed, it clears the selection; a listed note is selected.
    void Do(const SPoint& point, bool controlClick) override;
    void MenuAction() override;
    const NodeVector& Notes() const { return mNotes; }

protected:
    NodeVector mNotes;
};

class LarchMapMenu : public MapMenu {
public:
    using MapMenu::Build;
    using MapMenu::MapMenu;
    virtual void Build(const SPoint& point, bool canCreate, bool atRoot, bool adornmentsOn);
};
