/*
 * Reads item texts from the button's menu, with an empty string for a null item.
 */
#include "toolbox/framework/LStdPopupMenu.h"

std::string LStdPopupMenu::GetItemText(SInt16 item) const {
    const LMenu::Item* it = GetMenu()->GetItem(item);
    return it ? it->text : std::string();
}
