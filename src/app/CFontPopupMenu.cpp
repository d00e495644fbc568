#include "app/CFontPopupMenu.h"

#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/FontCatalog.h"
#include "views/FontMenu.h"

#include <cstdio>

CFontPopupMenu::CFontPopupMenu(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                               const std::string& title)
    : LStdPopupMenu(paneID, frame, message, menuID, title) {}

void CFontPopupMenu::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                auto popup = MakePopupFromResource<CFontPopupMenu>(r);
                if (popup->GetMenuItemCount() == 0)
                    for (const std::string& family : toolbox::FontCatalog::Get().FamilyNames())
                        popup->AppendUTF8Menu(family);
                return popup;
            });
        return true;
    }();
    (void)registered;
}

namespace {
[[maybe_unused]] const bool sRegistered = (CFontPopupMenu::RegisterClass(), true);
} // namespace

short CFontPopupMenu::GetFontValue() const {
    return short(FontMenu::GetFNum(GetCurrentItemText()));
}

void CFontPopupMenu::SetInitialValue(short font) {
    // The application font is drawn in a family of its own, which an item may name whether
    // it is installed or not. An item of no installed family matches no number.
    const std::string application =
        toolbox::FontCatalog::Get().FamilyName(toolbox::FontCatalog::kApplicationFont);
    SInt16 exact = 0, fallback = 0;
    for (SInt16 item = 1; item <= GetMenuItemCount(); ++item) {
        const std::string text = GetItemText(item);
        const int number = FontMenu::GetFNum(text);
        if (number == font && number != toolbox::FontCatalog::kUnknownFamily)
            exact = item;
        if (number == toolbox::FontCatalog::kApplicationFont || text == application)
            fallback = item;
    }
    if (exact != 0)
        SetCurrentMenuItem(exact);
    else if (fallback != 0)
        SetCurrentMenuItem(fallback);
    else {
#ifndef NDEBUG
        std::fputs("Can't determine font item\n", stderr);
#endif
    }
}

void CFontPopupMenu::BroadcastValueMessage() {
    if (GetValueMessage() == msg_Nothing)
        return;
    std::string text = GetCurrentItemText();
    BroadcastMessage(GetValueMessage(), &text);
}
