#pragma once
// A titled button that may show an icon or a picture and may pop up a menu of its own; its
// value is the menu's current item. Without a menu a click broadcasts its message, as a push
// button does.

#include "toolbox/framework/LPopupButton.h"

// What a bevel button shows besides its title.
enum : SInt16 {
    kControlContentTextOnly = 0,
    kControlContentIconSuiteRes = 1,
    kControlContentCIconRes = 2,
    // A picture, drawn centred in the button's frame at its own size.
    kControlContentCGImageRef = 134,
};

class CGImage;

struct ControlButtonContentInfo {
    SInt16 contentType = kControlContentTextOnly;
    ResIDT resID = 0;
    // The picture of kControlContentCGImageRef; the button keeps its own reference.
    CGImage* imageRef = nullptr;
};

class LBevelButton : public LPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("bevb");
    // The mark of the item chosen last.
    static constexpr UInt16 kCheckMark = 18;

    using LPopupButton::LPopupButton;
    ~LBevelButton() override;
    LBevelButton(const LBevelButton&) = delete;
    LBevelButton& operator=(const LBevelButton&) = delete;

    SInt16 GetFrameWidth() const { return SInt16(GetFrame().right - GetFrame().left); }

    // The user's choice of an item: it becomes current and takes the check mark from the
    // item chosen before, and the button tells its listeners even when the item was current
    // already, so that choosing it again acts again. Nothing for an item outside the menu.
    void SetValue(SInt32 value) override;

    const ControlButtonContentInfo& GetContentInfo() const { return mContent; }
    virtual void SetContentInfo(const ControlButtonContentInfo& info);
    // The picture the button shows; null unless its content is one.
    const CGImage* GetPicture() const;

    // The picture, centred in the frame and clipped to it; faded while the button is disabled.
    void DrawSelf() override;

    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;

protected:
    // Pops up the menu, when there is one, and makes the chosen item current; else
    // broadcasts the message.
    void HotSpotResult(SInt16 hotSpot) override;

private:
    ControlButtonContentInfo mContent;
};
