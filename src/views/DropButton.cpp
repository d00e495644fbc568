/*
 * Passes each dropped item to a typed reader, which calls back the button's operation for that
 * kind; for files that ends in FileIsAcceptable. Icon changes go through SetIcon, which picks the
 * variant by HasFile, and PrepareMenu runs before the base class handles a hot spot.
 */
#include "views/DropButton.h"

#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/MacRomanText.h"
#include "views/Drag.h"
#include "views/ScriptButton.h"
#include "views/SoundButton.h"

DropButton::DropButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                       const std::string& title)
    : LBevelButton(paneID, frame, message, menuID), LDragAndDrop(this) {
    // The qualified call goes round this class's override, which would drop the title of a narrow
    // button.
    LPane::SetUTF8Descriptor(toolbox::MacRomanToUTF8(title));
}

DropButton::DropButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                       const std::string& title, const Icons& icons)
    : DropButton(paneID, frame, message, menuID, title) {
    mNormalIcon = icons.normal;
    mHoverIcon = icons.hover;
    mScrapType = icons.scrapType;
    // During construction HasFile is this class's own and answers false, so the no-file icon shows
    // first, whatever a subclass would say.
    SetIcon(mNormalIcon);
}

void DropButton::RegisterPaneClasses() {
    auto& registry = toolbox::PaneRegistry::Get();
    registry.RegisterPane(SoundButton::class_ID, [](const toolbox::PaneResource& r, LCommander*) {
        return std::make_unique<SoundButton>(r.paneID, r.frame, r.message, r.menuID, r.text);
    });
    registry.RegisterPane(ScriptButton::class_ID, [](const toolbox::PaneResource& r, LCommander*) {
        return std::make_unique<ScriptButton>(r.paneID, r.frame, r.message, r.menuID, r.text);
    });
}

bool DropButton::ItemIsAcceptable(DragReference drag, ItemReference item) {
    // The reader dies at the end of this statement, so the recipient operations must not keep its
    // pointer.
    return Drag::Create(drag, item)->IsAcceptable(this);
}

void DropButton::ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                                 Rect& bounds) {
    Drag::Create(drag, item)->Accept(this, attributes, bounds);
}

void DropButton::HiliteDropArea(DragReference) { SetIcon(mHoverIcon); }

void DropButton::UnhiliteDropArea(DragReference) { SetIcon(mNormalIcon); }

bool DropButton::IsAcceptable(FileDrag* drag) {
    HFSFlavor info;
    // The order matters: info holds the file's type and creator only once GetFileInfo has answered
    // true.
    return drag && drag->GetFileInfo(info) && FileIsAcceptable(info.fileType, info.fileCreator);
}

bool DropButton::CanPaste() const {
    // A button without a scrap type can't paste anything.
    if (mScrapType == 0)
        return false;
    const toolbox::Pasteboard* clipboard = toolbox::Display::Get().GetPasteboard();
    return clipboard && clipboard->GetFlavor(mScrapType).has_value();
}

void DropButton::DoSetIcon(ResIDT id) { SetContentInfo({kControlContentIconSuiteRes, id}); }

// Takes the with-file id: 500 shows 500 with a file and 502 without. An id already shifted would
// be shifted twice.
void DropButton::SetIcon(ResIDT id) { DoSetIcon(HasFile() ? id : ResIDT(id + 2)); }

void DropButton::SetUTF8Descriptor(const std::string& title) {
    // A width of exactly 100 still takes the new title.
    if (GetFrameWidth() >= kTitleMinWidth)
        LBevelButton::SetUTF8Descriptor(title);
}

bool DropButton::TrackHotSpot(SInt16 hotSpot, Point where, SInt16 modifiers) {
    PrepareMenu();
    return LBevelButton::TrackHotSpot(hotSpot, where, modifiers);
}

void DropButton::HotSpotResult(SInt16 hotSpot) {
    PrepareMenu();
    LBevelButton::HotSpotResult(hotSpot);
    // Comes last so that the base class still finds the chosen item.
    ClearCurrentMenuItem(); // no item stays chosen
}

void DropButton::EnableMenuItem(SInt16 index, bool on) {
    if (LMenu* menu = GetMenu())
        if (LMenu::Item* item = menu->GetItem(index))
            item->enabled = on;
}
