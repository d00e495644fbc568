#pragma once
// The chooser of a note's badge: "none", "normal" and every badge image of the user's and
// the application's badge folders, each with its thumbnail. A choice sets the "Badge" of the
// target notes as one undoable action. One is shared by the menu bar; contextual menus and
// pop-up buttons make their own.

#include "model/NodeVector.h"

#include <memory>
#include <string>
#include <vector>

class CGImage;
class LMenuController;
class SMenu;

class BadgeMenu {
public:
    static constexpr short kMenuID = 205;
    static constexpr int kNoneItem = 1;
    static constexpr int kNormalItem = 2;
    static constexpr int kSeparatorItem = 3;

    // Neither owns the menu nor is built.
    explicit BadgeMenu(SMenu* menu) : mMenu(menu) {}
    BadgeMenu(SMenu* menu, const NodeVector& notes) : mMenu(menu), mNotes(notes) {}
    BadgeMenu(const BadgeMenu&) = delete;
    BadgeMenu& operator=(const BadgeMenu&) = delete;
    virtual ~BadgeMenu();

    // Fills the menu once.
    virtual void Build();
    virtual void Do(int item);
    virtual int GetCount() const;
    virtual NodeVector& For(const NodeVector& notes);
    virtual void OwnsMenu(bool owns) { mOwnsMenu = owns; }
    virtual SMenu* GetMenu() const { return mMenu; }
    virtual void SetBadge(const NodeVector& notes, const std::string& badge);
    // The notes take their badge from their prototypes again.
    virtual void RemoveBadge(const NodeVector& notes);

    static bool IsBadgeMenu(short menuID) { return menuID == kMenuID; }
    // The shared chooser, made, built and installed as a hierarchical menu on first use.
    static BadgeMenu* GetBadgeMenu();
    static void Initialize() { GetBadgeMenu(); }
    static void Install();
    static void Remove();
    // Empties the menu and adds the items every image chooser starts with: "none", "normal"
    // and a separator (the fill menu's too).
    static void StartChooser(SMenu* menu);
    // A chooser over the button's menu, owning it and built; none without a button.
    static std::unique_ptr<BadgeMenu> ForButton(LMenuController* button);

private:
    // Adds an item for the badge file, with its thumbnail when its image loads.
    void AddBadge(const std::string& fileName);

    SMenu* mMenu; // owned when mOwnsMenu
    std::vector<CGImage*> mIcons;
    NodeVector mNotes;
    bool mBuilt = false;
    bool mOwnsMenu = false;
};
