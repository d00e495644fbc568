#pragma once
// A button drawn as a colour icon, another while it is pressed; it broadcasts its message
// when a press ends over it. The icons are the 'cicn' resources of the ids, in their PNG
// form. Where the frame has the icon's size, only the icon's opaque pixels answer.

#include "toolbox/framework/LControl.h"

class CGImage;

class LCicnButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("cibt");

    // A pushed id of 0 keeps the normal icon while pressed.
    LCicnButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT normalID, ResIDT pushedID);
    ~LCicnButton() override;

    // Null when the resource is missing or does not decode.
    const CGImage* GetNormalIcon() const { return mNormal; }
    bool IsPushed() const { return mPushed; }

    void DrawSelf() override;
    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;

protected:
    // The icon's mask at a local point when the frame has the icon's size, else the frame.
    bool PointInHotSpot(Point where, SInt16 hotSpot) const override;
    void HotSpotAction(SInt16 hotSpot, bool inside, bool wasInside) override;
    void HotSpotResult(SInt16 hotSpot) override;

private:
    CGImage* mNormal = nullptr;
    CGImage* mPushedIcon = nullptr;
    bool mPushed = false;
};
