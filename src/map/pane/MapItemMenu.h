#pragma once
// The menu of a note on the map: the note commands, with the colour and border submenus,
// and the notes its links lead to. LarchMapItemMenu is the application map's form, which
// also makes aliases and shows the keys of its commands.

#include "map/pane/MapMenu.h"

class MapItemMenu : public MapMenu {
public:
    static constexpr short kMenuID = 1103;
    static constexpr short kEditableMenuID = 1104;
    static constexpr long kRenameCommand = 1042;
    static constexpr long kNewSiblingCommand = 1045;
    static constexpr long kNewChildCommand = 1046;
    static constexpr long kGoToOriginalCommand = 1205;
    static constexpr long kLockCommand = 1231;
    static constexpr long kColorCommand = 207;
    static constexpr long kBorderCommand = 202;

    using MapMenu::Build;
    using MapMenu::MapMenu;
    virtual void Build(Node* note, const NodeVector& notes, bool canCreateChildren, bool editable);
    // A listed note is selected here or gone to in its own window.
    void Do(const SPoint& point, bool controlClick) override { ViewMenu::Do(point, controlClick); }
    void MenuAction() override;
    // "Lock", "Unlock" or "Change lock" for the notes.
    static std::string LockTitle(const NodeVector& notes);
};

class LarchMapItemMenu : public MapItemMenu {
public:
    static constexpr long kMakeAliasCommand = 1500;

    using MapItemMenu::Build;
    using MapItemMenu::MapItemMenu;
    void Build(Node* note, const NodeVector& notes, bool canCreateChildren, bool editable) override;
    virtual bool CanMakeAlias(const Node* note) const;
};
