#pragma once
// Pop-up items read and chosen by their UTF-8 text, the choice made as the user makes it:
// the pop-up tells its listeners.

#include "platform/SMenu.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/LPopupButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

// The item of that text; 0 when there is none.
inline int ItemOf(LMenuController* menu, const std::string& text) {
    const std::unique_ptr<SMenu> items = SMenu::Create(menu);
    for (int i = 1; i <= items->GetCount(); ++i)
        if (items->GetUTF8String(i) == text)
            return i;
    return 0;
}

inline std::string CurrentItem(LMenuController* menu) {
    return SMenu::Create(menu)->GetUTF8String(menu->GetCurrentMenuItem());
}

inline void ChooseItem(LMenuController* menu, const std::string& text) {
    const int item = ItemOf(menu, text);
    auto* popup = dynamic_cast<LPopupButton*>(menu);
    if (item == 0 || popup == nullptr) {
        ADD_FAILURE() << "no pop-up item " << text;
        return;
    }
    popup->SetValue(item);
}

} // namespace testsupport
