#pragma once
// Controls: panes with a value that broadcast their value message when it changes
// or when the user works them.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LPane.h"

class CGImage;

// How a control draws its text: the settings whose flags are on replace the control's own.
struct ControlFontStyleRec {
    SInt16 flags = 0;
    SInt16 font = 0;
    SInt16 size = 0;
    SInt16 style = 0;
    SInt16 mode = 0;
    SInt16 just = 0;
    RGBColor foreColor;
    RGBColor backColor;
};

enum : SInt16 {
    kControlUseFontMask = 0x0001,
    kControlUseFaceMask = 0x0002,
    kControlUseSizeMask = 0x0004,
    kControlUseForeColorMask = 0x0008,
    kControlUseBackColorMask = 0x0010,
    kControlUseModeMask = 0x0020,
    kControlUseJustMask = 0x0040,
};

class LControl : public LPane, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("cntl");

    LControl(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {}, MessageT valueMessage = 0,
             SInt32 value = 0, SInt32 minValue = 0, SInt32 maxValue = 0);

    SInt32 GetValue() const override { return mValue; }
    // Clamps to the range and broadcasts the value message when the value changed.
    void SetValue(SInt32 value) override;
    SInt32 GetMinValue() const { return mMinValue; }
    SInt32 GetMaxValue() const { return mMaxValue; }
    virtual void SetMinValue(SInt32 v);
    virtual void SetMaxValue(SInt32 v);

    MessageT GetValueMessage() const { return mValueMessage; }
    void SetValueMessage(MessageT message) { mValueMessage = message; }

    // What a click of the user does.
    virtual void SimulateHotSpotClick(SInt16 hotSpot = 1);

    const ControlFontStyleRec& GetFontStyle() const { return mFontStyle; }
    void SetFontStyle(const ControlFontStyleRec& style) {
        mFontStyle = style;
        Refresh();
    }

    // Follows a press in the pane's port: HotSpotAction each time the mouse goes into or out
    // of the control while the button is down, HotSpotResult when it comes up inside.
    void ClickSelf(const SMouseDownEvent& event) override;
    // Whether the button came up inside.
    virtual bool TrackHotSpot(SInt16 hotSpot, Point where, SInt16 modifiers);

protected:
    virtual bool PointInHotSpot(Point where, SInt16 hotSpot) const;
    virtual void HotSpotAction(SInt16, bool /*inside*/, bool /*wasInside*/) {}
    virtual void HotSpotResult(SInt16) {}
    virtual void BroadcastValueMessage();
    // Draws the picture with its top-left corner at the local point, clipped to the frame,
    // faded while the control is disabled.
    void DrawPicture(const CGImage& picture, int left, int top);

private:
    ControlFontStyleRec mFontStyle;
    MessageT mValueMessage;
    SInt32 mValue;
    SInt32 mMinValue;
    SInt32 mMaxValue;
};

// A button that broadcasts its message each time it is pressed.
class LPushButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("push");

    LPushButton(PaneIDT paneID, Rect frame, MessageT message, const std::string& title,
                bool isDefault = false);

    bool IsDefault() const { return mIsDefault; }
    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;

private:
    bool mIsDefault;
};

// A check box: value 0 or 1, toggled by a click.
class LCheckBox : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("cbox");

    LCheckBox(PaneIDT paneID, Rect frame, MessageT message, const std::string& title,
              SInt32 value = 0);

    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;
};

// A static text.
class LStaticText : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("stxt");

    LStaticText(PaneIDT paneID, Rect frame, const std::string& text);
};
