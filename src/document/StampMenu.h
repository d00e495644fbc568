#pragma once
// The stamp menu (menu 1024), shared by every document: the items of its resource, then one
// item per stamp of the list it shows.

#include "document/Stamp.h"

#include <memory>
#include <vector>

class NodeVector;
class SMenu;

class StampMenu {
public:
    static constexpr short kMenuID = 1024;

    // Made on first call; its items at that moment are the built-in ones.
    static SMenu* GetStampMenu();
    static bool IsStampMenuID(short id) { return id == kMenuID; }
    // 0 while the menu has not been made.
    static int GetCount();
    // Removes the stamp items, from the last upwards.
    static void ClearMenu();
    static void Clear() { ClearMenu(); }
    // The stamp items again from the list, in list order; nothing without a list.
    static void Build();
    // The stamp that menu item (counted over the whole menu) names; false, out unchanged,
    // for a built-in item, an item past the list, or no list.
    static bool Get(int item, Stamp& out);
    // Applies the chosen stamp to the notes; false only for another menu.
    static bool Do(short menuID, int item, const NodeVector& notes);

    // The list the menu shows, not owned; its owner sets null before the list goes.
    static void SetStamps(const std::vector<Stamp>* stamps) { sStamps = stamps; }
    static const std::vector<Stamp>* GetStamps() { return sStamps; }

private:
    static std::unique_ptr<SMenu> sMenu;
    static int sBuiltIn;
    static const std::vector<Stamp>* sStamps;
};
