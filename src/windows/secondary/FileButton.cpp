/*
 * Shows a file's name in the button's title and menu, and turns a drop into a broadcast. Accept
 * leaves the button's own state alone: the listener has to answer with Set for the name and
 * HasFile for the icon and menu items. HasFile(false) also wipes the texts that Set wrote, whereas
 * HasFile(true) leaves them as they are.
 */
#include "windows/secondary/FileButton.h"

#include "foundation/SFile.h"
#include "foundation/UTF8Text.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/Drag.h"

FileButton::FileButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                       const std::string& title)
    : DropButton(paneID, frame, message, menuID, title, {kIcon, kHoverIcon, 0}) {}

FileButton::FileButton(const toolbox::PaneResource& r)
    : FileButton(r.paneID, r.frame, r.message, r.menuID, r.text) {
    if (!r.visible)
        Hide();
}

void FileButton::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(class_ID,
                                              [](const toolbox::PaneResource& r, LCommander*) {
                                                  return std::make_unique<FileButton>(r);
                                              });
}

void FileButton::SetItemText(SInt16 index, const std::string& utf8) {
    if (LMenu* menu = GetMenu())
        if (LMenu::Item* item = menu->GetItem(index))
            item->text = utf8;
}

void FileButton::HasFile(bool has) {
    // Changed before SetIcon, so whatever asks HasFile while the icon is being set gets the new
    // state.
    mHasFile = has;
    SetIcon(mNormalIcon);
    if (GetMenu()) {
        // Takes the last file's name back out of the item.
        if (!has)
            SetItemText(kOpenItem, "Open...");
        EnableMenuItem(kOpenItem, has);
        EnableMenuItem(kClearItem, has);
    }
    if (!has)
        SetUTF8Descriptor("(drop files or folders)");
}

void FileButton::Set(const FSSpec& spec) { Set(SFile(spec)); }

void FileButton::Set(const SFile& file) {
    // The name as the file system has it, whatever Mac Roman lacks.
    const std::string name = file.UnicodeName();
    SetItemText(kOpenItem, "Open " + name);
    // The limit covers the six characters of "File: " too, leaving 249 for the name; the menu item
    // above gets the name uncut.
    SetUTF8Descriptor(UTF8Text::Prefix("File: " + name, kTitleCharacters));
}

bool FileButton::Accept(FileDrag* drag, DragAttributes, const Rect&) {
    HFSFlavor info;
    if (!drag || !drag->GetFileInfo(info))
        return false;
    // The spec lives in this stack frame, so a listener that keeps it must copy it.
    BroadcastMessage(msg_FileDropped, &info.fileSpec);
    return true;
}
