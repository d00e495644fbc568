#include "toolbox/framework/LCMAttachment.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/framework/ResourceStore.h"

LCMAttachment::LCMAttachment(ResIDT menuID) : LAttachment(msg_Click), mMenuID(menuID) {}

bool LCMAttachment::IsCMClick(const EventRecord& event) {
    // The screen gives a press of the secondary button the Control key.
    return (event.modifiers & controlKey) != 0;
}

CommandT LCMAttachment::SyntheticCommand(SInt16 item) const {
    return -CommandT((UInt32(UInt16(mMenuID)) << 16) | UInt16(item));
}

void LCMAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    if (message != msg_Click || ioParam == nullptr)
        return;
    const SMouseDownEvent& click = *static_cast<const SMouseDownEvent*>(ioParam);
    if (!IsCMClick(click.macEvent))
        return;
    PreCMSelect(click.macEvent);
    // Set after the preparation, which may send the host clicks of its own.
    SetExecuteHost(false);
    LMenu menu(mMenuID, "");
    PopulateMenu(menu);
    if (menu.CountItems() == 0)
        return;
    toolbox::Display::PopUpRequest request;
    request.menu = &menu;
    request.where = click.macEvent.where;
    const SInt16 item = toolbox::Display::Get().PopUpMenu(request);
    const CommandT command = item > 0 ? menu.CommandFromIndex(item) : 0;
    DispatchCommand((UInt32(UInt16(mMenuID)) << 16) | UInt16(item), command);
}

void LCMAttachment::PreCMSelect(const EventRecord&) {}

void LCMAttachment::PopulateMenu(LMenu& menu) {
    if (mMenuID == 0 || toolbox::ResourceStore::Get().FindMenu(mMenuID) == nullptr)
        return;
    const LMenu own(mMenuID);
    for (SInt16 i = 1; i <= own.CountItems(); ++i) {
        const LMenu::Item& item = *own.GetItem(i);
        menu.AppendUTF8Command(item.text, item.command);
        *menu.GetItem(menu.CountItems()) = item;
    }
}

void LCMAttachment::DispatchCommand(UInt32 result, CommandT command) {
    if ((result & 0xFFFF) != 0 && command != 0)
        LCommander::ProcessCommand(command);
}
