/*
 * Picks the pop-up's first category by looking for a live attribute under "User", with fallbacks
 * for menus lacking the wanted item.
 */
#include "windows/text/AttributeCategory.h"

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "platform/SMenu.h"

int AttributeCategory::DefaultChoice(const Hypertext* hypertext, const SMenu* menu) {
    if (menu == nullptr)
        return 1;
    const Attribute* user = hypertext ? hypertext->GetAttribute("User") : nullptr;
    // A deleted attribute stays in the tree, hidden, for its undo.
    bool hasUser = false;
    // Stops at the first attribute not hidden; a category holding only deleted ones counts as
    // empty.
    for (const Attribute* a = user ? user->Son() : nullptr; a && !hasUser; a = a->Brother())
        hasUser = !a->IsHidden();
    if (hasUser) {
        const int item = menu->IndexOf("User");
        return item >= 1 ? item : menu->GetCount();
    }
    const int item = menu->IndexOf("General");
    return item >= 1 ? item : 1;
}
