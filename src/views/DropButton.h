#pragma once
// A bevel button that things can be dropped on: each dropped item is read by its typed
// reader, which answers through this button's Recipient operations. The button shows a hover
// icon while an acceptable drag is over it, and lets its pop-up menu update before a click.
// It changes no note itself: it broadcasts what it received to its window.

#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "views/Recipient.h"

class DropButton : public LBevelButton, public Recipient, public LDragAndDrop {
public:
    DropButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
               const std::string& title = {});

    // Makes the sound ('sbtn') and script ('scbt') buttons buildable from window resources.
    static void RegisterPaneClasses();

    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    void HiliteDropArea(DragReference drag) override;
    void UnhiliteDropArea(DragReference drag) override;

    using Recipient::IsAcceptable;
    bool IsAcceptable(FileDrag* drag) override;
    virtual bool HasFile() const { return false; }
    virtual void PrepareMenu() {}
    // Whether the clipboard holds what the menu's paste command needs.
    virtual bool CanPaste() const;
    virtual void DoSetIcon(ResIDT id);
    // The icon, or the one two higher when there is no file.
    virtual void SetIcon(ResIDT id);
    virtual bool FileIsAcceptable(OSType, OSType) const { return true; }

    // Narrow buttons keep their title.
    void SetUTF8Descriptor(const std::string& title) override;
    bool TrackHotSpot(SInt16 hotSpot, Point where, SInt16 modifiers) override;

    ResIDT NormalIcon() const { return mNormalIcon; }
    ResIDT HoverIcon() const { return mHoverIcon; }

    static constexpr SInt16 kTitleMinWidth = 100;

protected:
    // A button that shows those icons and pastes that clipboard flavour.
    struct Icons {
        ResIDT normal = 0;
        ResIDT hover = 0;
        OSType scrapType = 0;
    };
    DropButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
               const std::string& title, const Icons& icons);

    void HotSpotResult(SInt16 hotSpot) override;
    void EnableMenuItem(SInt16 item, bool on);

    ResIDT mNormalIcon = 0;
    ResIDT mHoverIcon = 0;
    OSType mScrapType = 0;
    bool mHasFile = false;
    bool mCanEdit = false;
};
