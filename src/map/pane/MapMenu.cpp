/*
 * Builds the background menu, lists the notes to jump to, and acts on the choice by changing the
 * selection. The application map's form runs the basic build first, then sets the agent and
 * picture commands by its own conditions.
 */
#include "map/pane/MapMenu.h"

#include "foundation/UnicodeString.h"
#include "map/pane/MapMenuUser.h"
#include "model/Node.h"
#include "platform/SMenu.h"
#include "platform/SScrap.h"
#include "toolbox/sys/CFString.h"

#include <cstring>

namespace {

// Whether the first item on the clipboard holds a picture.
bool ClipboardHasPicture() {
    SScrap scrap;
    if (scrap.Count() < 1)
        return false;
    static const char kPicture[] = "com.apple.pict";
    CFStringRef type =
        CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(kPicture),
                                CFIndex(std::strlen(kPicture)), kCFStringEncodingUTF8);
    const bool has = scrap.Item(1).HasFlavor(type);
    // The type string came from a Create function, so it is owned here and must be released.
    CFRelease(type);
    return has;
}

} // namespace

void MapMenu::Build(const SPoint&, bool atRoot, bool flag) {
    std::unique_ptr<SMenu> menu = Create(kMenuID);
    Enable(menu.get(), kGoUpCommand, !atRoot);
    Enable(menu.get(), kNewAdornmentCommand, flag);
    Enable(menu.get(), kPastePictureCommand, flag);
    SetMenu(std::move(menu));
    mFirstItem = 0;
    for (int i = 0; i < mNotes.size(); ++i)
        if (mNotes[i])
            AddListed(mNotes[i]->Name());
}

void MapMenu::Do(const SPoint& point, bool controlClick) {
    DoMenu(point, controlClick);
    MenuAction();
}

void MapMenu::MenuAction() {
    // Item 0 means that nothing was chosen.
    if (mChosenItem == 0) {
        mUser->Select(nullptr, true, false);
        return;
    }
    const int index = ChosenIndex(mNotes.size());
    if (index >= 0)
        mUser->Select(mNotes[index], true, false);
}

void LarchMapMenu::Build(const SPoint& point, bool canCreate, bool atRoot, bool adornmentsOn) {
    MapMenu::Build(point, atRoot, adornmentsOn);
    Enable(GetMenu(), kNewAgentCommand, canCreate);
    // This replaces the state the basic build gave the picture command. The clipboard is read
    // last, only when the pane would accept a picture at all.
    Enable(GetMenu(), kPastePictureCommand,
           canCreate && mUser->CanPastePicture() && ClipboardHasPicture());
}
